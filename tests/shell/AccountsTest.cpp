// The login front end on the real start-up scene: guest entry, login, registration and the
// password and server panels, judged by the toast on screen and by what the save file holds.
#include "common/GameFixture.h"
#include "platform/services/PasswordHash.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ArchivePanel/ArchivePanelCtrl.h"
#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/FindPanel/FindPanelCtrl.h"
#include "shell/FindPanel/FindPanelManager.h"
#include "shell/FindPanel/FindPanelView.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelCtrl.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelManager.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelView.h"
#include "shell/NewRegPanel/NewRegPanelCtrl.h"
#include "shell/NewRegPanel/NewRegPanelManager.h"
#include "shell/NewRegPanel/NewRegPanelView.h"
#include "shell/RegisterPanel/RegisterPanelCtrl.h"
#include "shell/RegisterPanel/RegisterPanelManager.h"
#include "shell/RegisterPanel/RegisterPanelView.h"
#include "shell/SelectPanel/ResgisterItem.h"
#include "shell/SelectServerPanel/SelectServerPanelCtrl.h"
#include "shell/SelectServerPanel/SelectServerPanelManager.h"
#include "shell/SelectServerPanel/SelectServerPanelView.h"
#include "shell/ToolsUi.h"

namespace {

// Drives the login front end through its controllers and reads the outcome three ways: the toast
// on the canvas, the accounts in memory through Tables(), and the save file through FileAccounts()
// or FileText(). The accessors dereference the hub and its managers without a check, so Start()
// has to run before hub(), login(), loginView() or reg() is used. Registered() needs no scene and
// may come earlier, since its accounts are what Start() writes to the file.
class Accounts : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // argon2id is slow by design and these tests hash repeatedly, so they run at the lowest
        // cost. The setting is static and outlives the fixture object, which is why TearDown puts
        // the Interactive one back for whatever runs next in the process.
        eng::PasswordHash::SetCurrent(eng::PasswordHash::Minimum());
    }
    void TearDown() override {
        eng::PasswordHash::SetCurrent(eng::PasswordHash::Interactive());
        GameFixture::TearDown();
    }
    // An empty list writes no file at all, so the game starts with just its own local account in
    // memory and a test can still check that Accout.txt does not exist. A non-empty list replaces
    // that: the accounts in play are those of the file, in the same order, so accounts[1] is found
    // at index 1. The function returns void because the ASSERT macros need it.
    void Start(const std::vector<AcctonModel>& accounts = {}) {
        if (!accounts.empty()) {
            std::filesystem::create_directories(dir);
            // The file has to be on disk before the scene loads, because the start-up scene is
            // what reads the accounts into the tables.
            ASSERT_TRUE(AccountFile::WriteText(dir, AccountFile::kFileName,
                                               *AccountFile::ToText(accounts)));
        }
        ASSERT_TRUE(engine->scenes().LoadScene("Initiate"));
        // The frame carries the requested load through before the hub is touched. Later checks
        // rely on this too: loading() must read false after Start(), so that true can mean a game
        // was started.
        engine->RunFrames(1);
        hub().InitRegisterPanel();
        ASSERT_TRUE(hub().RegisterPanelManager);
    }
    static UiManager& hub() { return *UiManager::_Instance; }
    RegisterPanelCtrl& login() { return *hub().RegisterPanelManager->RegisterPanelctrl; }
    RegisterPanelView& loginView() { return *hub().RegisterPanelManager->RegisterPanelview; }
    // Opens the registration panel as well as returning its view, so a test calls it once, keeps
    // the reference, and reaches the controller through NewRegPanelManager afterwards.
    NewRegPanelView& reg() {
        hub().InitNewRegPanel();
        return *hub().NewRegPanelManager->NewRegPanelview;
    }
    // The toast on screen, "" when none is shown.
    std::string Toast() {
        eng::Object* toast = engine->scene().Find("Canvas/Ts");
        // A hidden toast keeps its last text, so being active is checked along the whole parent
        // chain before the text is read.
        if (!toast || !toast->activeInHierarchy()) return "";
        return toast->FindComponent<eng::Text>("Bg/Text")->text;
    }
    // Hiding is enough, as Toast() reads an inactive object as "". Without it the toast of an
    // earlier step would pass for the answer to the next, and a step that should show nothing
    // could not be told apart.
    void ClearToast() {
        if (eng::Object* toast = engine->scene().Find("Canvas/Ts")) toast->SetActive(false);
    }
    // Builds an account in the form registration stores: a hash in place of the password, and
    // three empty slots with Ids 0, 1 and 2. The Ids matter to callers that choose a slot by Id,
    // because the guest's slots are numbered from 1 instead.
    static AcctonModel Registered(const std::string& name, const std::string& password) {
        AcctonModel account(name, *eng::PasswordHash::Hash(password));
        for (int id = 0; id <= 2; ++id) account.AcctonData.emplace_back(id, 0, "Empty save", 1);
        return account;
    }
    void Login(const std::string& name, const std::string& password) {
        ClearToast();
        loginView().AccountInput->SetText(name);
        loginView().PasswordInput->SetText(password);
        // Register() on this controller is the login action; accounts are created by the
        // controller of the NewRegPanel.
        login().Register();
    }
    // The raw text of the file, for checks that parsing would blur: that nothing at all was
    // rewritten, and that a typed password appears nowhere in it.
    std::string FileText() {
        auto text = AccountFile::ReadText(dir / "Accout.txt");
        return text.text;
    }
};

}  // namespace

TEST_F(Accounts, TheGuestEntryMakesTheDeviceAccountOnceAndOpensItsSlots) {
    Start();
    // The guest account goes by the hub's `a`, read here before the entry so that the stored name
    // is compared with an independent copy.
    const std::string device = hub().a;
    login().Enter();
    auto accounts = FileAccounts();
    ASSERT_EQ(accounts.size(), 2u) << "the local account and the guest";
    EXPECT_EQ(accounts[1].Account, device);
    ASSERT_EQ(accounts[1].AcctonData.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Guest slots carry Ids 1 to 3, while registered accounts use 0 to 2. Code that handles
        // both must look a slot up by Id and not take the Id for a position.
        EXPECT_EQ(accounts[1].AcctonData[i].Id, i + 1);
        EXPECT_EQ(accounts[1].AcctonData[i].Type, 0);
        // The stored name is language text 611, the row whose presence the content check tests
        // guard.
        EXPECT_EQ(accounts[1].AcctonData[i].DaName, Tools::StrHin(611));
    }
    EXPECT_EQ(Tables().Curret.Index(), 1u);
    EXPECT_FALSE(hub().RegisterPanel->activeSelf());
    EXPECT_TRUE(hub().ArchivePanel && hub().ArchivePanel->activeSelf());

    // Back to the login panel and in again: the same account, nothing added.
    hub().ArchivePanelManager->ArchivePanelctrl->Back();
    EXPECT_TRUE(hub().RegisterPanel->activeSelf());
    // Taken after Back(), so that the comparison below covers the second Enter() alone.
    const std::string before = FileText();
    login().Enter();
    EXPECT_EQ(Tables().acc.size(), 2u);
    EXPECT_EQ(Tables().Curret.Index(), 1u);
    EXPECT_EQ(FileText(), before);
}

// An unknown name, a wrong password and an account without a hash give the same toast, so the
// answer does not tell which names exist.
TEST_F(Accounts, ALoginTakesOnlyANameWithItsRegisteredPassword) {
    // The local account keeps its name as its stored password, as the file has it.
    Start({AcctonModel("1000", "1000"), Registered("5550100", "tulip")});
    struct Case {
        std::string name, password;
        std::string toast;  // "" when the login goes through
    };
    const std::string device = hub().a;
    // The row that succeeds must stay last: it hides the login panel, and the rows before it
    // expect the panel still open. In the "1000" row the typed password equals the stored text and
    // is refused all the same, since that text is no hash. The device row fails because no guest
    // entry has made that account yet.
    const std::vector<Case> cases = {
        {"", "tulip", "Enter your account name"},
        {"5550100", "", "Enter a password"},
        {"5550100", "Tulip", "No such account"},
        {"5550101", "tulip", "No such account"},
        {"1000", "1000", "No such account"},
        {device, device, "No such account"},
        {"5550100", "tulip", ""},
    };
    for (const Case& c : cases) {
        Login(c.name, c.password);
        EXPECT_EQ(Toast(), c.toast) << c.name << " / " << c.password;
        // The panel closes exactly when no toast is due, so a refused login leaves the player
        // where they were.
        EXPECT_EQ(hub().RegisterPanel->activeSelf(), !c.toast.empty()) << c.name;
    }
    ASSERT_TRUE(Tables().Curret);
    EXPECT_EQ(Tables().Curret->Account, "5550100");
}

// The login has to go on past the first account of the name when its password does not match. The
// save afterwards must follow the index of the account in play, 1 here; a lookup by name would
// stop at index 0 and overwrite the first player's slot.
TEST_F(Accounts, ANameTwoAccountsShareLogsInToTheOneWhosePasswordMatchesAndSavesThatOne) {
    AcctonModel first = Registered("shared", "one");
    first.AcctonData[0].DaName = "First's";
    AcctonModel second = Registered("shared", "two");
    second.AcctonData[0].DaName = "Second's";
    Start({first, second});
    Login("shared", "two");
    ASSERT_TRUE(Tables().Curret);
    EXPECT_EQ(Tables().Curret.Index(), 1u);

    ArchivePanelCtrl& slots = *hub().ArchivePanelManager->ArchivePanelctrl;
    // The fields that a click on a row would set, filled by hand: `type` is the slot's Type, 0 for
    // an empty one, and `str` is its Id, 0 for the first slot made by Registered(). StarGame()
    // then begins a new game in it and writes the file.
    slots.type = 0;
    slots.str = 0;
    slots.StarGame();
    const auto accounts = FileAccounts();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].AcctonData[0].DaName, "First's");
    EXPECT_EQ(accounts[0].AcctonData[0].Type, 0) << "the first of that name is left as it was";
    EXPECT_EQ(accounts[1].AcctonData[0].DaName, "Second's");
    EXPECT_EQ(accounts[1].AcctonData[0].Type, 1) << "the account logged in to is the one saved";
    // Saving writes the stored hash back as it was; hashing it again would lock the player out at
    // the next login.
    EXPECT_EQ(accounts[1].Passwode, second.Passwode);
}

TEST_F(Accounts, RegistrationChecksTheFormAndWritesNothingUntilItIsWhole) {
    Start();
    struct Case {
        const char* phone;
        const char* code;
        const char* password;
        const char* again;
        bool agreed;
        const char* toast;
    };
    // Each row stops at one check. With both passwords empty the two are equal, and with one empty
    // they differ, yet the three rows ask for a password: emptiness is judged before the
    // comparison. The last row fills the form correctly and fails on the name, which the local
    // account holds.
    const std::vector<Case> cases = {
        {"", "1", "pw", "pw", true, "Enter your phone number"},
        {"5550100", "", "pw", "pw", true, "Enter the code"},
        {"5550100", "1", "", "", true, "Enter a password"},
        {"5550100", "1", "", "pw", true, "Enter a password"},
        {"5550100", "1", "pw", "", true, "Enter a password"},
        {"5550100", "1", "pw", "wp", true, "The two passwords differ"},
        {"5550100", "1", "pw", "pw", false, "Please accept the agreement"},
        {"1000", "1", "pw", "pw", true, "This account already exists"},
    };
    NewRegPanelView& view = reg();
    // All five fields are set anew for each row, so nothing typed for the row before can satisfy a
    // check.
    for (const Case& c : cases) {
        ClearToast();
        view.CellphoneInput->SetText(c.phone);
        view.VerifyInput->SetText(c.code);
        view.PasswordInput->SetText(c.password);
        view.EnterPasswordInput->SetText(c.again);
        view.AgreementToggle->SetIsOn(c.agreed);
        hub().NewRegPanelManager->NewRegPanelctrl->Register();
        EXPECT_EQ(Toast(), c.toast)
            << c.phone << "/" << c.code << "/" << c.password << "/" << c.again;
        // One account is the local one made at start-up. Memory and disk are checked separately,
        // because an account added to the table would reach the file with a later save.
        EXPECT_EQ(Tables().acc.size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(dir / "Accout.txt")) << "nothing written";
    }
}

TEST_F(Accounts, ARegistrationStoresOnlyAHashAndThreeSlotsFromZero) {
    Start();
    NewRegPanelView& view = reg();
    view.CellphoneInput->SetText("5550100");
    view.VerifyInput->SetText("1");
    // A distinctive password, so that the searches of the file and the log below cannot hit other
    // text by chance.
    view.PasswordInput->SetText("tulip-garden");
    view.EnterPasswordInput->SetText("tulip-garden");
    view.AgreementToggle->SetIsOn(true);
    hub().NewRegPanelManager->NewRegPanelctrl->Register();
    EXPECT_EQ(Toast(), "Account created");
    EXPECT_TRUE(hub().NewRegPanel->activeSelf()) << "the panel stays for the player to go back";
    EXPECT_FALSE(Tables().Curret) << "registering does not log in";

    const auto accounts = FileAccounts();
    ASSERT_EQ(accounts.size(), 2u);
    const AcctonModel& made = accounts[1];
    EXPECT_EQ(made.Account, "5550100");
    // The prefix names the algorithm and marks the stored string as a hash; Verify() then shows
    // that it belongs to this very password.
    EXPECT_TRUE(made.Passwode.starts_with("$argon2id$"));
    EXPECT_TRUE(eng::PasswordHash::Verify(made.Passwode, "tulip-garden"));
    EXPECT_EQ(FileText().find("tulip-garden"), std::string::npos);
    EXPECT_FALSE(eng::Log::Contains("tulip-garden"));
    ASSERT_EQ(made.AcctonData.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Position and Id agree here, unlike in the guest account.
        EXPECT_EQ(made.AcctonData[i].Id, i);
        EXPECT_EQ(made.AcctonData[i].Type, 0);
        EXPECT_EQ(made.AcctonData[i].Face, 1);
    }
}

// Walks the whole forgotten-password path with valid input at each step, to show that it ends in a
// refusal: the file stays the same, and the new password does not log in.
TEST_F(Accounts, NoCodeIsClaimedSentAndNoPasswordIsEverReset) {
    Start({Registered("5550100", "tulip")});
    const std::string before = FileText();
    NewRegPanelView& registration = reg();
    hub().NewRegPanelManager->NewRegPanelctrl->Get();
    EXPECT_EQ(Toast(), "Enter your phone number");
    registration.CellphoneInput->SetText("5550100");
    // The number is already registered, and still the answer is about the code: whether the
    // account exists is left to Register().
    hub().NewRegPanelManager->NewRegPanelctrl->Get();
    EXPECT_EQ(Toast(), "No code is sent from this device: type any code");

    login().Find();
    FindPanelView& find = *hub().FindPanelManager->FindPanelview;
    FindPanelCtrl& findCtrl = *hub().FindPanelManager->FindPanelctrl;
    ClearToast();
    findCtrl.Send();
    EXPECT_EQ(Toast(), "Enter your phone number");
    find.CellphoneInput->SetText("5550100");
    findCtrl.Send();
    EXPECT_EQ(Toast(), "No code can be sent from this device");
    // The button keeps its label after the refused request, so the screen does not look as if a
    // code were under way.
    EXPECT_EQ(find.Send->gameObject()->FindComponent<eng::Text>("Text")->text, "Get code");
    // Without a code NextStep() writes to the log and opens nothing. Any code will do after that,
    // "0000" here, because none was sent to compare it with.
    findCtrl.NextStep();
    EXPECT_TRUE(eng::Log::Contains("信息没有填完整"));
    EXPECT_FALSE(hub().NewPasswrodPanel);
    find.VerificationCodeInput->SetText("0000");
    findCtrl.NextStep();
    ASSERT_TRUE(hub().NewPasswrodPanel && hub().NewPasswrodPanel->activeSelf());

    NewPasswrodPanelView& reset = *hub().NewPasswrodPanelManager->NewPasswrodPanelview;
    NewPasswrodPanelCtrl& resetCtrl = *hub().NewPasswrodPanelManager->NewPasswrodPanelctrl;
    reset.NewPasswordInput->SetText("taken-over");
    // One of the two password fields is still empty, which ends in a log line. The refusal itself
    // is reached once both are filled and equal.
    resetCtrl.Enter();
    EXPECT_TRUE(eng::Log::Contains("密码不能为空"));
    reset.EnterPasswordInput->SetText("taken-over");
    ClearToast();
    resetCtrl.Enter();
    EXPECT_EQ(Toast(), "Passwords cannot be reset on this device");
    // The log line that announces a changed password must be absent, besides the toast being
    // right.
    EXPECT_FALSE(eng::Log::Contains("更改密码成功"));
    EXPECT_EQ(FileText(), before);
    Login("5550100", "taken-over");
    EXPECT_EQ(Toast(), "No such account");
}

TEST_F(Accounts, TheServerPanelsChooseAServerAndEnterOnlyWithASlotInPlay) {
    Start();
    hub().InitSelectServerPanel();
    SelectServerPanelView& enter = *hub().SelectServerPanelManager->SelectServerPanelview;
    SelectServerPanelCtrl& enterCtrl = *hub().SelectServerPanelManager->SelectServerPanelctrl;
    EXPECT_EQ(enter.NameText->text, "服务器名称");
    // EnterInto() has two conditions, tested in turn: first a server must be chosen, then a used
    // slot must be in play. The label still holds its placeholder here, so the first one answers,
    // in the log and not by a toast.
    enterCtrl.EnterInto();
    EXPECT_TRUE(eng::Log::Contains("请选择服务器之后再进入游戏"));
    EXPECT_FALSE(engine->scenes().loading());

    enterCtrl.Select();
    ASSERT_TRUE(hub().SelectPanel && hub().SelectPanel->activeSelf());
    eng::Object* content = hub().SelectPanel->Find("Bg/Scroll View/Viewport/Content");
    ASSERT_EQ(content->children().size(), Tables().server.size());
    eng::Object* row = content->children().front().get();
    EXPECT_EQ(row->FindComponent<eng::Text>("Text")->text, Tables().server.front().ServerName);
    // A click on a row does two things: it writes the server's name into the panel behind, which
    // `enter` still refers to, and it closes the list.
    row->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(enter.NameText->text, Tables().server.front().ServerName);
    EXPECT_FALSE(hub().SelectPanel->activeSelf());

    ClearToast();
    enterCtrl.EnterInto();
    EXPECT_EQ(Toast(), "Choose a slot first") << "no account in play";
    EXPECT_FALSE(engine->scenes().loading());

    // This puts an account in play whose three slots have Type 0, so the refusal below rests on
    // the slot and no longer on a missing account.
    login().Enter();  // the guest's slots are empty: still nothing to enter
    ClearToast();
    enterCtrl.EnterInto();
    EXPECT_EQ(Toast(), "Choose a slot first");
    EXPECT_FALSE(engine->scenes().loading());
}
