#pragma once
// One local account of the save file: its name, password and save slots.

#include <string>
#include <utility>
#include <vector>

#include "platform/json/Fields.h"
#include "shell/save/Data.h"

struct AcctonModel {
    std::string Account;   // the key by which a save finds the account
    std::string Passwode;  // a salted hash for registered accounts, the name for the local one
    int AcctonDataId = 0;  // Id of the current slot; 0 until a slot is chosen
    std::vector<Data> AcctonData;

    AcctonModel() = default;
    AcctonModel(std::string account, std::string password)
        : Account(std::move(account)), Passwode(std::move(password)) {}

    ENG_FIELDS(Account, Passwode, AcctonDataId, AcctonData)
};
