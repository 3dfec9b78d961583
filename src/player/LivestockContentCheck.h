#pragma once
// The livestock content: every pen of the object table (a template carrying RaiseNu or RaiseCh)
// has the children its animal finds by name, its animal's template is a target tagged "Dw" on
// layer 22 with its trigger capsule, its animator's "speed" and "lay", and a kind some Feed row
// feeds; Feed rows name items; the products the animals lay and the trap's dung are things to
// pick up (else an animal would wait for good with its product out); the feeding panel's
// template has its widgets and its texts exist.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckLivestock(const DataManager& tables,
                                                  eng::Resources& assets);
