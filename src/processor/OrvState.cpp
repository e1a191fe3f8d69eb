/*
 * Sets up the stored state with its schema version and two slots, and gives the four gain curves
 * their default shapes. In both modes the drive curve rises over its five values while the makeup
 * curve falls, so the gain after the network offsets part of the gain before it. On destruction,
 * callbacks are stopped before anything else.
 */
#include "processor/OrvState.h"

namespace
{
constexpr int currentSchemaVersion = 1;
constexpr int numSlots = 2;
} // namespace

OrvState::OrvState()
    : State (code, currentSchemaVersion, numSlots, HistoryMode::perSlot),
      recDriveDb (*this,
                  "recDriveDb",
                  CurveField::Shape::linear,
                  { -31.0f, -21.0f, -11.0f, -1.0f, 9.0f },
                  { .min = -26.8f, .max = 4.7f, .mid = -11.05f },
                  { .min = -28.612f, .max = -0.48f }),
      recMakeupDb (*this,
                   "recMakeupDb",
                   CurveField::Shape::points,
                   { 21.39f, 16.728f, 12.234f, 7.488f, 2.616f },
                   { .min = 22.7f, .max = -3.8f, .mid = 9.45f },
                   { .min = 28.488f, .max = 6.018f }),
      modDriveDb (*this,
                  "modDriveDb",
                  CurveField::Shape::linear,
                  { -36.0f, -25.5f, -15.0f, -4.5f, 6.0f },
                  { .min = -31.6f, .max = 1.9f, .mid = -14.85f },
                  { .min = -25.024f, .max = 2.276f }),
      modMakeupDb (*this,
                   "modMakeupDb",
                   CurveField::Shape::points,
                   { 12.99f, 8.118f, 3.708f, 1.02f, -0.408f },
                   { .min = 13.4f, .max = -5.0f, .mid = 4.2f },
                   { .min = 16.014f, .max = 1.986f })
{
}

OrvState::~OrvState()
{
    // The members are destroyed right after this body, so a callback running later could reach
    // fields that no longer exist.
    stopCallbacks();
}
