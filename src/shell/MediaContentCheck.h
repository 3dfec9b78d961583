#pragma once
// Pictures and sounds: every sprite that a table or template names has a picture in the icon
// atlas (which itself reads without a fault), and every clip the tables, templates and the
// interface name has a sound file.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckPicturesAndSounds(const DataManager& tables,
                                                          const eng::Resources& assets);
