// Fonts shipped in the program's resources, handed to the font database without a copy.
#pragma once

#include <QString>

namespace tovlin::ui {

// Adds the font stored at resource path `path` ("qrc"-less, ":/..."), as addApplicationFont
// would. An unpacked resource is given by its bytes in the mapped program; a packed one is
// read into memory. The font's id, or -1 when there is no such resource or it is no font.
int addResourceFont(const QString& path);

}  // namespace tovlin::ui
