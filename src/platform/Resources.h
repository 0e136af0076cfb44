#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QImage;
class QIcon;

// The resources built into the executable: the bell sounds by type "SOUND" and integer name,
// the window pictures by name. A missing resource gives an empty vector or a null image.
std::vector<uint8_t> loadResource(int name, const std::string &type);
QImage loadPicture(const std::string &name);
QIcon trayIconPicture();
