#pragma once
// The version data the start-up gives the application object. The build
// reads this file too (cmake/ProgramData.cmake): the project's version and
// the packages' description come from here, so they always match the
// program's own.
namespace VersionData {
inline constexpr int MajorVersion = 2;
inline constexpr int MinorVersion = 2;
inline constexpr int BugVersion = 0;
inline constexpr int NonReleaseVersion = 0;
inline constexpr int StageCode = 3;
inline constexpr const char* Version = "2.2.0.0";
inline constexpr const char* Description = "A heat index and wind chill calculator";
}  // namespace VersionData
