#pragma once

// What changes from one build to the next. The build writes the definitions; everyone else reads them from BuildInfo.

namespace tarvik
{
const char* buildCommitHash();
bool buildIsDirty();
const char* buildTimestamp();
const char* buildNumber();
} // namespace tarvik
