#pragma once

namespace tarvik
{
/** Where a field's value is kept. */
enum class Scope
{
    AppConfig, ///< In the config file, shared by all instances.
    Session,   ///< In the host's project.
    Transient  ///< In memory only.
};

/** How the state treats a field or a parameter. Only perSlot, inPreset and undoable mean anything for a parameter. */
struct Traits
{
    Scope scope = Scope::Session;
    bool perSlot = false;     ///< Each slot has its own value. A parameter without this is left alone by undo, too.
    bool inPreset = false;    ///< Saved in presets and set by them.
    bool undoable = false;    ///< A change of the field, or a gesture on the parameter, makes a step in the history.
    bool atomic = false;      ///< May be read without the lock, through Field::getLockFree().
    bool keepOnReset = false; ///< Survives a full reset, and is saved in the project even while it has its default.
};

/** What holds for a parameter that was given no traits. */
inline constexpr Traits defaultParameterTraits { .perSlot = true, .inPreset = true, .undoable = true };
} // namespace tarvik
