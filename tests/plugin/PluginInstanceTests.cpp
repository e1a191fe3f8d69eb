// The instance as the plug-in wrappers make it, and what it keeps of its editor between openings.

#include "../editor/EditorFixture.h"
#include "uiloading/PackedAssetImageLoader.h"

#include <gtest/gtest.h>

#include <memory>

namespace test
{
namespace
{
using TarvikLabs::UILoading::PackedAssetImageLoader;

std::unique_ptr<juce::AudioProcessor> makeInstance()
{
    return std::unique_ptr<juce::AudioProcessor> (createPluginFilter());
}

void openAndClose (juce::AudioProcessor& instance)
{
    const std::unique_ptr<juce::AudioProcessorEditor> editor (instance.createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    instance.editorBeingDeleted (editor.get());
}

/** The panel's background as a loader without a source finds it: only what is decoded already. */
juce::Image findDecodedBackground()
{
    return PackedAssetImageLoader (nullptr).loadImage ("background.png");
}
} // namespace

TEST (PluginInstance, KeepsTheEditorsPicturesDecodedUntilTheLastInstanceGoes)
{
    const HomeFolder home;
    auto first = makeInstance();
    auto second = makeInstance();
    ASSERT_FALSE (findDecodedBackground().isValid()) << "decoded before any editor opened";

    openAndClose (*first);
    const auto decoded = findDecodedBackground();
    ASSERT_TRUE (decoded.isValid()) << "gone with the editor";

    openAndClose (*first);
    EXPECT_EQ (findDecodedBackground().getPixelData(), decoded.getPixelData()) << "decoded again for a reopening";

    first.reset();
    EXPECT_EQ (findDecodedBackground().getPixelData(), decoded.getPixelData()) << "gone while an instance lives";

    second.reset();
    EXPECT_FALSE (findDecodedBackground().isValid()) << "kept after the last instance";
    EXPECT_EQ (PackedAssetImageLoader (nullptr).getDecodedImages().size(), 0u);
}
} // namespace test
