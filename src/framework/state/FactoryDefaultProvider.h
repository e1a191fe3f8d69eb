#pragma once

namespace tarvik
{
/** A parameter that State::resetToDefaults() resets. Its factory default need not be the default that the host knows.
 */
class FactoryDefaultProvider
{
public:
    virtual ~FactoryDefaultProvider() = default;

    /** Normalised, from 0 to 1. */
    virtual float getFactoryDefault() const = 0;
};
} // namespace tarvik
