#pragma once
// Object names that Ostinel's form gives by number. Tests name these controls by what
// they are; this table is the one place that says which object name each one carries.

namespace ostinel::designName {

inline constexpr const char* cssToolBar = "ToolBar1";
inline constexpr const char* undoToolButton = "ToolButton2";
inline constexpr const char* redoToolButton = "ToolButton3";
inline constexpr const char* previewTab = "WorkTabSheet2";
inline constexpr const char* selectorTab = "OptionTabSheet1";
inline constexpr const char* aboutTab = "OptionTabSheet3";
inline constexpr const char* selectorLabel = "Label1";
inline constexpr const char* selectorBevel = "Bevel2";
inline constexpr const char* cssSampleLabel = "Label2";
inline constexpr const char* htmlSampleLabel = "Label3";

} // namespace ostinel::designName
