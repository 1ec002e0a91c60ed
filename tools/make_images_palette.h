#pragma once
// Colours shared by the wizard's pictures, so the icons and the Introduction picture match.
#include <QColor>

namespace art::palette {

inline const QColor buttonFace{240, 240, 240};   // behind the small panel pictures
inline const QColor ink{47, 62, 80};             // outlines
inline const QColor paper{255, 255, 255};
inline const QColor paperFold{214, 222, 231};
inline const QColor rule{154, 166, 178};         // ruled lines on a page
inline const QColor answerBlue{0, 0, 192};       // the colour of typed answers
inline const QColor navy{31, 58, 95};
inline const QColor teal{42, 127, 142};
inline const QColor green{92, 164, 104};
inline const QColor darkGreen{44, 122, 56};
inline const QColor gold{224, 166, 58};
inline const QColor sand{217, 164, 65};
inline const QColor wood{107, 78, 46};
inline const QColor glass{228, 238, 246};
inline const QColor lens{190, 222, 242};

} // namespace art::palette
