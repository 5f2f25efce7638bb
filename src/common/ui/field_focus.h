#pragma once
// Where the program itself puts the focus, the user types over what is there.
// - A text field (an edit, or an editable combo) that the program focuses holds its whole text
//   selected, as one entered with Tab or Enter does: when the window shows with it focused,
//   when a check or a warning sends the user back to it, also when its window becomes active
//   only a moment later (as after a message box closes). A click keeps the caret where it put
//   it; a window that comes back to the front keeps its field's caret and selection.
// - The open list of a combo with no chosen item marks no row, so Enter in it picks nothing the
//   user did not choose: it closes the list and keeps the text. The keys that move go where
//   they say from just before the first row (End to the last row).
class QApplication;

// Installs both rules for every window of the application; before the first window is made.
void InstallFieldFocusRule(QApplication& app);
