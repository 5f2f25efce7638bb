#pragma once
// StyledEditBackground, the program's one focus mark drawn inside an edit: a sky-blue border
// around an alice-blue background, yellow while the edit has the focus.
class QLineEdit;

inline constexpr unsigned kEditBorderColour = 0xFF87CEEB;   // sky blue
inline constexpr unsigned kEditIdleColour = 0xFFF0F8FF;     // alice blue
inline constexpr unsigned kEditFocusedColour = 0xFFFFFF00;  // yellow

void StyledEditBackground(QLineEdit* edit);
