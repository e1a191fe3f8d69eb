// The preset menu: the default preset, the favourites, the banks and the user's presets, and the actions.

#include "framework/ui/presetbar/MiddleEllipsis.h"
#include "framework/ui/presetbar/PresetBarController.h"

#include <map>

namespace tarvik
{
namespace
{
using PresetMenu = Menu<PresetId>;

/** The menus of a menu being built, by their path of sub-menu names joined with "/"; the empty path is the top. */
class PathIndex
{
public:
    // The entry for the empty path is what ends the recursion in operator[]. The index holds plain
    // pointers, so the menus must keep their addresses while it is in use.
    explicit PathIndex (PresetMenu& top) { menus.emplace (juce::String(), &top); }

    /** The menu of that path, made now with any of its parents that are not there yet. */
    PresetMenu& operator[] (const juce::String& path)
    {
        if (const auto found = menus.find (path); found != menus.end())
            return *found->second;

        const auto parentPath =
            path.containsChar ('/') ? path.upToLastOccurrenceOf ("/", false, false) : juce::String();
        // For "Factory/Bass" this first looks up "Factory", which in turn looks up the empty path
        // and finds the top; then "Bass" is added inside "Factory". A later "Factory/Lead" finds
        // the same "Factory" again.
        auto& menu = (*this)[parentPath].addSubMenu (path.fromLastOccurrenceOf ("/", false, false));
        menus.emplace (path, &menu);
        return menu;
    }

private:
    std::map<juce::String, PresetMenu*> menus;
};

juce::String joinPath (const juce::String& head, const juce::String& tail)
{
    // "User" and "Bass" give "User/Bass". An empty tail gives just "User": a trailing "/" would
    // make a further sub-menu with no name.
    return tail.isEmpty() ? head : head + "/" + tail;
}

/** A bank name's place in the menu, and whether any bank of that name has presets. */
struct BankPlace
{
    juce::String name;
    bool isEmpty = true;
};

/** The distinct names of the banks that are listed, each where the first listed bank of that name is. */
std::vector<BankPlace> bankPlaces (const std::vector<PresetBank>& banks)
{
    std::vector<BankPlace> places;

    // A bank without presets is listed only if it is an artist bank. Banks that share a name
    // become one place, since they share one sub-menu.
    for (const auto& bank : banks)
        if ((! bank.presets.empty() || bank.isArtistBank)
            && std::ranges::find (places, bank.name, &BankPlace::name) == places.end())
            places.push_back ({ bank.name });

    // A second pass over all banks, because the one that made the place may be empty while another
    // of the same name has presets.
    for (auto& place : places)
        place.isEmpty = std::ranges::none_of (banks, [&] (const PresetBank& bank)
                                              { return bank.name == place.name && ! bank.presets.empty(); });

    return places;
}
} // namespace

// Builds from the top down: default preset, favourites, banks with their presets, then the
// actions. What is ticked or enabled is settled here from the manager's present state, so a menu
// has to be built anew for each opening.
Menu<PresetId> PresetBarController::buildMenu()
{
    PresetMenu menu;
    menu.separateSubmenus = true;
    menu.tickSubmenus = true;

    const auto current = manager.getCurrentPreset();
    const auto entries = manager.catalog.listPresets();
    const auto isCurrent = [&] (const PresetId& id) { return current.isNamed() && current.id == id; };

    // One character of the limit is left for the ellipsis. With a limit of 30, a name of 31
    // characters is cut to 15 and 14 around it, 30 in all; a name of exactly 30 stays whole.
    const auto menuText = [this] (const PresetEntry& entry)
    {
        const auto& name = entry.displayName;
        const auto isLong = maxMenuNameLength > 0 && name.length() > maxMenuNameLength;

        return entry.id.source == PresetId::Source::user && isLong
                   ? middleEllipsis (name, juce::jmax (maxMenuNameLength - 1, 0))
                   : name;
    };

    // Serves the favourites and the banks alike, so a preset listed in both has the same text and
    // state in each.
    const auto addEntry = [&] (PresetMenu& into, const PresetEntry& entry)
    { into.addItem (menuText (entry), entry.id, isCurrent (entry.id), ! manager.isMissing (entry.id)); };

    if (showDefaultPreset)
    {
        const auto userDefault = manager.defaultPresetId();
        // Ticked in the default state itself, and also when the current preset is the one set as
        // the default. An id with an empty path never counts as a match.
        const auto ticked = current.origin == PresetOrigin::defaultState
                            || (userDefault.path.isNotEmpty() && userDefault == current.id);

        menu.addAction ("Default Preset",
                        guarded (
                            [this]
                            {
                                manager.loadDefaultPreset();
                                changed();
                            }),
                        true, ticked);
        menu.addSeparator();
    }

    if (showFavourites)
    {
        const auto favourites = manager.favourites();
        auto numShown = 0;

        // Goes through the listed presets rather than the favourites, so the section keeps the
        // library's order and leaves out a favourite that is no longer listed.
        for (const auto& entry : entries)
        {
            if (std::ranges::find (favourites, entry.id) == favourites.end())
                continue;

            // The header waits for the first match, so no empty section appears.
            if (numShown++ == 0)
                menu.addSectionHeader ("Favourites");

            addEntry (menu, entry);
        }

        if (numShown > 0)
            menu.addSeparator();
    }

    PathIndex index { menu };
    const auto banks = bankPlaces (manager.catalog.getBanks());

    // The lookup alone makes the sub-menu. Doing this before any preset is added keeps the
    // sub-menus in the order of the banks, and gives empty artist banks a place.
    for (const auto& bank : banks)
        index[bank.name];

    // By the entry's folder, not its id: a preset's own name may hold a "/".
    auto numUserEntries = 0;

    for (const auto& entry : entries)
    {
        auto path = entry.folder;

        if (entry.id.source == PresetId::Source::user && userBankLabel.isNotEmpty())
        {
            // With the label "User", a preset in folder "Bass" goes to "User/Bass" and one without
            // a folder to "User" itself. Without a label the folder alone decides, and an empty
            // one means the top menu.
            path = joinPath (userBankLabel, entry.folder);
            ++numUserEntries;
        }

        addEntry (index[path], entry);
    }

    // The line is disabled and has no action: it only tells why the sub-menu has no presets.
    for (const auto& bank : banks)
        if (bank.isEmpty)
            index[bank.name].addAction ("No Presets Yet", {}, false);

    // No preset has led to this sub-menu, so the lookup makes it here unless a bank of the same
    // name already did.
    if (userBankLabel.isNotEmpty() && numUserEntries == 0)
        index[userBankLabel].addAction ("No Presets Saved Yet", {}, false);

    // With a user label the line above already says that nothing is there.
    if (entries.empty() && userBankLabel.isEmpty())
        menu.addSectionHeader ("No Presets");

    menu.addSeparator();
    addActions (menu);

    if (onBuildMenu != nullptr)
        onBuildMenu (menu);

    return menu;
}

void PresetBarController::addActions (Menu<PresetId>& menu)
{
    // Decides only which entries are enabled and how they read. The actions run later and mostly
    // ask the manager again for what is current then.
    const auto current = manager.getCurrentPreset();
    const auto isUserPreset = current.origin == PresetOrigin::user;

    if (showSave)
        menu.addAction ("Save", guarded ([this] { alertOnFailure ("Couldn't save preset", manager.saveCurrent()); }),
                        manager.canSave());

    if (showSaveAs)
        menu.addAction ("Save As...", guarded ([this] { savePresetAs(); }));

    if (showRename)
        menu.addAction ("Rename...", guarded ([this] { renamePreset(); }), isUserPreset);

    if (showDelete)
        menu.addAction ("Delete...", guarded ([this] { deletePreset(); }), isUserPreset);

    // Needs both a valid baseline to return to and a change to undo.
    if (showRevert)
        menu.addAction ("Revert To Saved", guarded ([this] { manager.revertToSaved(); }),
                        current.baseline.isValid() && manager.isModified());

    menu.addSeparator();

    if (showImportExport)
    {
        menu.addAction ("Import...", guarded ([this] { importPreset(); }));
        menu.addAction ("Export...", guarded ([this] { exportPreset(); }));
    }

    if (showFavourites)
    {
        const auto isFavourite = current.isNamed() && manager.isFavourite (current.id);

        // The id and the direction are captured by value, so the entry does what its text says to
        // the preset it was built for, even if another has become current meanwhile.
        menu.addAction (
            isFavourite ? "Remove From Favourites" : "Add To Favourites",
            guarded ([this, id = current.id, isFavourite]
                     { alertOnFailure ("Couldn't update favourites", manager.setFavourite (id, ! isFavourite)); }),
            current.isNamed());
    }

    if (showSetAsUserDefault)
        menu.addAction (
            "Set As User Default",
            guarded ([this] { alertOnFailure ("Couldn't set the default preset", manager.setAsDefault()); }),
            current.isNamed());

    if (showInitPatch)
        menu.addAction ("Init Patch", guarded ([this] { manager.initPatch(); }));

    if (showOpenUserFolder)
        menu.addAction ("Open User Presets Folder", guarded ([this] { openUserFolder(); }));
}

void PresetBarController::openMenu (juce::Component& anchor)
{
    // Comes before the menu is shown, since the actions and a failed load raise their dialogs over
    // this host.
    findDialogHost (anchor);

    auto menu = buildMenu();
    menu.matchTargetWidth = menuAtLeastAnchorWidth;

    // These stand when the anchor has no menu presentation: an embedded menu with no parent given.
    auto style = MenuStyle::embedded;
    juce::Component* parent = nullptr;

    if (auto* const presentation = findMenuPresentation (&anchor))
    {
        style = presentation->menuStyle();
        parent = presentation->menuParent();
    }

    // The callback gets the id of a chosen preset; the entries made by addActions() carry their
    // own functions instead.
    menu.showResolved (
        &anchor,
        [self = juce::WeakReference<PresetBarController> (this)] (const PresetId& id)
        {
            if (self != nullptr)
                self->loadPreset (id);
        },
        style, parent);
}

void PresetBarController::loadPreset (const PresetId& id)
{
    alertOnFailure ("Couldn't load preset", toResult (manager.loadPresetById (id)));

    // Called after a failed load as well, so the strip shows whatever the manager now holds.
    changed();
}
} // namespace tarvik
