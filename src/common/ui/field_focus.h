#pragma once
// Where the program itself puts the focus, the user types over what is there.
// - A text field (an edit, or an editable combo) that the program focuses holds its whole text
//   selected, as one entered with Tab or Enter does: when the window shows with it focused,
//   when a check or a warning sends the user back to it, also when its window becomes active
//   only a moment later (as after a message box closes). A click keeps the caret where it put
//   it; a window that comes back to the front keeps its field's caret and selection.
// - The open list of a combo with no chosen item, or whose text is not its chosen item's (an
//   emptied text above all), marks no row and shows its first rows, so Enter in it picks nothing
//   the user did not choose: it closes the list and keeps the text.
// - A list or grid with nothing current stays so when the focus comes in by Tab or by the
//   program: no row is framed and nobody hears of one. A click chooses the row clicked.
// - In any list with no row current the keys that move go where they say from just before the
//   first row: Down, Up and Home to the first row, Page Down a page below it, End to the last;
//   each chooses the row it reaches, the only row of a list of one line too.
class QApplication;

// Installs these rules for every window of the application; before the first window is made.
void InstallFieldFocusRule(QApplication& app);
