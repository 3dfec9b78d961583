#pragma once
// A message of the server protocol that the game does not use yet: a user's id.

#include <string>
#include <utility>

#include "platform/json/Fields.h"

struct BeseModel {
    std::string userId;

    BeseModel() = default;
    explicit BeseModel(std::string id) : userId(std::move(id)) {}

    ENG_FIELDS(userId)
};
