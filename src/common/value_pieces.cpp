/*
 * Joins the pieces in order, asking valueOf for each named one; fixed texts keep their own spaces.
 */
#include "common/value_pieces.h"

#include "common/text.h"

QString BuildValue(std::span<const ValuePiece> pieces,
                   const std::function<QString(const QString& name)>& valueOf) {
  QString value;
  for (const ValuePiece& piece : pieces)
    value +=
        piece.named ? Trim(valueOf(QString::fromUtf8(piece.text))) : QString::fromUtf8(piece.text);
  return value;
}
