/*
 * Checks which factory the registry picks for a layout element, when it is made and when a
 * registration can still replace it. A lookup tries the key of type and image type, then the bare
 * type, and falls back to a placeholder factory. A factory is kept once made, so later lookups of
 * the same key give the same pointer, and the order of lookups and registrations affects the
 * outcome.
 */
#include "MemoryImageLoader.h"

#include "uiloading/ComboBox.h"
#include "uiloading/HooverableSwitchComponent.h"
#include "uiloading/ImageComponent.h"
#include "uiloading/KnobComponent.h"
#include "uiloading/PlaceholderComponent.h"
#include "uiloading/RadioButtonGroup.h"
#include "uiloading/SwitchComponent.h"
#include "uiloading/TweenableComponent.h"
#include "uiloading/UILoader.h"

#include <gtest/gtest.h>

namespace TarvikLabs::UILoading::test
{
namespace
{
struct Rig
{
    // The attribute is left out when there is no image type. The result is not the caller's to
    // delete, as repeated calls return the same factory.
    ComponentFactory* find (const juce::String& tag, const juce::String& imageType = {})
    {
        juce::XmlElement element (tag);

        if (imageType.isNotEmpty())
            element.setAttribute ("imageType", imageType);

        return loader.getRegistry().findFactory (element, loader);
    }

    MemoryImageLoader images;
    juce::Component parent;
    UILoader loader { parent, &images };
};

template <typename T>
bool isA (ComponentFactory* factory)
{
    // False for a null factory too, so a lookup that finds nothing fails the check.
    return dynamic_cast<T*> (factory) != nullptr;
}

struct OwnButtonsFactory : ComponentFactory
{
    using ComponentFactory::ComponentFactory;
    // The name tells this component apart from one made by the built-in factory.
    juce::Component* createComponent (const ComponentMetadata&) override { return new juce::Component ("own"); }
};
} // namespace

TEST (Registry, KeysJoinTypeAndImageTypeWithAColon)
{
    // Without an image type there is no colon, and the case of both parts is kept, so KNOB and
    // knob make different keys.
    for (const auto& [type, imageType, key] :
         { std::tuple<const char*, const char*, const char*> { "DROPDOWN", "", "DROPDOWN" },
           { "KNOB", "raster", "KNOB:raster" },
           { "knob", "Raster", "knob:Raster" } })
        EXPECT_EQ (ComponentFactoryRegistry::makeKey (type, imageType), key);
}

TEST (Registry, EveryBuiltInKeyFindsItsFactory)
{
    Rig rig;

    struct Case
    {
        const char* tag;
        const char* imageType;
        // Points at an instance of isA, so that each row can name a different class.
        bool (*hasRightClass) (ComponentFactory*);
    };

    const Case cases[] = {
        { "IMAGE", "raster", isA<ImageComponentFactory> },
        { "TWEENABLE", "", isA<TweenableComponentFactory> },
        { "TWEENABLE", "raster", isA<TweenableComponentFactory> }, // falls back to the bare type's maker
        { "DROPDOWN", "", isA<ComboBoxFactory> },
        { "KNOB", "raster", isA<KnobComponentFactory> },
        { "DIAL", "raster", isA<KnobComponentFactory> },
        { "BUTTONS", "raster", isA<RadioButtonGroupFactory> },
        { "SWITCH", "raster", isA<SwitchFactory> },
        { "HOOVERABLE", "raster", isA<HooverableFactory> },
        { "LED", "raster", isA<HooverableFactory> },
        { "PLACEHOLDER", "", isA<PlaceholderComponentFactory> },
        { "KNOB", "", isA<PlaceholderComponentFactory> }, // no bare KNOB key
        { "IMAGE", "vector", isA<PlaceholderComponentFactory> },
        { "UNHEARD_OF", "raster", isA<PlaceholderComponentFactory> },
    };

    for (const auto& c : cases)
        EXPECT_TRUE (c.hasRightClass (rig.find (c.tag, c.imageType))) << c.tag << ":" << c.imageType;
}

TEST (Registry, FactoriesAreMadeOncePerKey)
{
    Rig rig;

    // Two keys of one class make two factories; each key keeps its own.
    auto* const knob = rig.find ("KNOB", "raster");
    EXPECT_NE (knob, rig.find ("DIAL", "raster"));
    EXPECT_EQ (knob, rig.find ("KNOB", "raster"));
    EXPECT_NE (rig.find ("HOOVERABLE", "raster"), rig.find ("LED", "raster"));

    // An unknown type gets a placeholder factory per key; a later bare lookup makes a second one.
    auto* const unknownRaster = rig.find ("UNHEARD_OF", "raster");
    // The order matters: the raster lookup came before a bare factory existed and so got its own.
    // Image types first looked up after this one share the bare factory.
    auto* const unknownBare = rig.find ("UNHEARD_OF");
    EXPECT_NE (unknownRaster, unknownBare);
    EXPECT_EQ (unknownRaster, rig.find ("UNHEARD_OF", "raster"));

    // Once a bare type's factory exists, every image type of it without a factory of its own shares it.
    auto* const tweenable = rig.find ("TWEENABLE");
    EXPECT_EQ (tweenable, rig.find ("TWEENABLE", "vector"));
    EXPECT_EQ (unknownBare, rig.find ("UNHEARD_OF", "vector"));
}

TEST (Registry, AnOwnersFactoryReplacesTheBuiltInMakerButNotAMadeFactory)
{
    Rig rig;
    rig.loader.getRegistry().registerFactory<OwnButtonsFactory> ("BUTTONS", "raster");

    EXPECT_TRUE (isA<OwnButtonsFactory> (rig.find ("BUTTONS", "raster")));
    // The registration covers the raster key alone, so the bare type still has no maker.
    EXPECT_TRUE (isA<PlaceholderComponentFactory> (rig.find ("BUTTONS")));

    // A factory that was made already stays in use.
    auto* const knob = rig.find ("KNOB", "raster");
    // Registering affects factories still to be made, but KNOB:raster already has one, and the
    // lookup returns that.
    rig.loader.getRegistry().registerFactory<OwnButtonsFactory> ("KNOB", "raster");
    EXPECT_EQ (rig.find ("KNOB", "raster"), knob);

    // And the owner's factory builds what the layout asks for.
    rig.images.addText ("layout.xml", R"(<L width="10" height="10"><BUTTONS imageType="raster" name="b"/></L>)");
    rig.loader.loadLayout ("layout.xml");
    ASSERT_NE (rig.loader.getComponent ("b"), nullptr);
    // The layout's name b is what getComponent looks up; the component itself keeps the name its
    // factory gave it.
    EXPECT_EQ (rig.loader.getComponent ("b")->getName(), "own");
}
} // namespace TarvikLabs::UILoading::test
