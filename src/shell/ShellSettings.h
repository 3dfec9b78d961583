#pragma once
// Settings of the shell that used to be fixed in code. Each has its default here; the program's
// command line or configuration may set it before the first scene starts.

class ShellSettings {
public:
    static constexpr int kDefaultLocalAccountNumber = 1000;

    // The number whose decimal text names the local account and is its password.
    static int LocalAccountNumber();
    static void SetLocalAccountNumber(int number);

private:
    static int& MutableLocalAccountNumber();
};
