#pragma once
// The pictures of the import buttons (`imp...`) beside the fields of every window: one table,
// each button with the picture its window's design gives it.
#include <QString>
#include <span>

struct ImportPicture {
  const char* window;     // the window's global name
  const char* component;  // `impMag` stands for the row imports `impMag01` to `impMag30`
  const char* picture;
};

// The whole table, window by window.
std::span<const ImportPicture> ImportPictures();

// Whether `component` names an import button.
bool IsImportButton(const QString& component);

// The resource path of the picture `component` of `window` shows. A button missing from the
// table is a mistake in the window's setup: the program stops.
QString ImportPicturePath(const QString& window, const QString& component);

// The resource path of the picture of a button beside a field: an import's from the table, any
// other button's its own `picture` (empty without one). An import that names a picture of its
// own is a mistake in the window's setup.
QString FieldButtonPicture(const QString& window, const char* component, const char* picture);
