/*
 * Walks up the parent chain from a component to settle who presents its menus and where they
 * attach.
 */
#include "framework/ui/menus/MenuPresentation.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tarvik
{
MenuPresentation* findMenuPresentation (juce::Component* c)
{
    for (; c != nullptr; c = c->getParentComponent())
        if (auto* presentation = dynamic_cast<MenuPresentation*> (c))
            return presentation;

    return nullptr;
}

juce::Component* findMenuParent (juce::Component* c)
{
    if (c == nullptr)
        return nullptr;

    juce::Component* outermostTransformed = nullptr;
    juce::Component* nearestEditor = nullptr;

    // The walk goes on to the root: each transformed ancestor overwrites the last, leaving the
    // outermost, while the null check keeps the first editor met.
    for (auto* ancestor = c; ancestor != nullptr; ancestor = ancestor->getParentComponent())
    {
        if (! ancestor->getTransform().isIdentity())
            outermostTransformed = ancestor;

        if (nearestEditor == nullptr && dynamic_cast<juce::AudioProcessorEditor*> (ancestor) != nullptr)
            nearestEditor = ancestor;
    }

    // A transform wins even over a nearer editor.
    if (outermostTransformed != nullptr)
        return outermostTransformed;

    return nearestEditor != nullptr ? nearestEditor : c->getTopLevelComponent();
}
} // namespace tarvik
