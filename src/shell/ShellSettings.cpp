#include "shell/ShellSettings.h"

int& ShellSettings::MutableLocalAccountNumber() {
    static int number = kDefaultLocalAccountNumber;
    return number;
}

int ShellSettings::LocalAccountNumber() {
    return MutableLocalAccountNumber();
}

void ShellSettings::SetLocalAccountNumber(int number) {
    MutableLocalAccountNumber() = number;
}
