// The file-list panel in the real main frame: the folder the tree selects, the sort commands of
// its menus and of the frame, opening the selection in one bracket, a file deleted since the
// list showed it, a view change after the columns were dragged, and a close that comes while the
// list waits for its worker.
#include "TestChildFrm.h"
#include "ChildViw.h"
#include "DlbPnlFilCmd.h"
#include "DlbPnlLscFil.h"
#include "HalcorRes.h"
#include <algorithm>

namespace {

class LscPnlTest : public FrmTest {
protected:
    // A start whose tree shows folder; the list has filled it.
    void RunIn(const std::string& folder)
    {
        Put("strCurDir", folder.c_str(), "Common Information");
        Put("SopBsi_bChgDir", "1");
        Run();
        ASSERT_NE(List(), nullptr);
        List()->WaitThread(0, 0);
        VktPump();
    }
    DlbPnlLscFil& Panel() { return main->GetPnlLscFil(); }
    CmnLscFil* List() { return Panel().GetLscFil(); }
    int Pages()
    {
        int n = -1;
        app->GetChildViw()->GetPageCnt(&n);
        return n;
    }
    // The texts of the sort sub-menu of a menu's first popup.
    static std::vector<std::string> SortItems(HMENU menu)
    {
        HMENU popup = GetSubMenu(menu, 0), sort = nullptr;
        for (int i = 0; i < GetMenuItemCount(popup) && !sort; ++i) sort = GetSubMenu(popup, i);
        std::vector<std::string> items;
        for (int i = 0; sort && i < GetMenuItemCount(sort); ++i) {
            char text[64] = {};
            GetMenuStringA(sort, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
            items.push_back(text);
        }
        return items;
    }
    HMENU PanelMenu()
    {
        HMENU menu = nullptr;
        Panel().GetMenuHandle(&menu);
        return menu;
    }
    HMENU ListMenu()
    {
        HMENU menu = nullptr;
        List()->GetMenuHandle(&menu);
        return menu;
    }
    // Selects the items of these names only.
    void Select(std::initializer_list<const char*> names)
    {
        List()->SetItemState(-1, 0, LVIS_SELECTED);
        for (const char* name : names) {
            int item = -1;
            ASSERT_EQ(List()->Search((dir / name).c_str(), &item), 0) << name;
            List()->SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
        }
    }
    // Every road that opens the selected files names them in one box saying text, opening nothing.
    void ExpectEveryRoadSays(const std::string& text)
    {
        const int pages = Pages();
        for (const Road& road : OpenRoads()) {
            SCOPED_TRACE(road.name);
            VktMsgBox answer({IDOK, IDOK});
            road.open();
            VktPumpUntil([&] { return answer.Count() > 0; }, 5000);
            VktPump(200);
            ASSERT_EQ(answer.Count(), 1);
            EXPECT_EQ(answer.Seen()[0].text, text);
            EXPECT_EQ(Pages(), pages);
        }
    }
    // The item showing this name, found by its path alone (a deleted file has no item-id list).
    int ItemOf(const char* name)
    {
        for (int i = 0; i < List()->GetItemCount(); ++i)
            if (std::string(List()->GetPathName(i)) == dir / name) return i;
        return -1;
    }
    void Notify(UINT code)
    {
        NMITEMACTIVATE nm = {};
        nm.hdr = {List()->m_hWnd, IDC_DLBPNL_LSCFIL, code};
        Panel().SendMessage(WM_NOTIFY, IDC_DLBPNL_LSCFIL, reinterpret_cast<LPARAM>(&nm));
    }
    // A key pressed and released on the list, as the message loop hands it over.
    void Key(UINT key, bool ctrl = false)
    {
        ::SetFocus(List()->m_hWnd);
        ASSERT_EQ(::GetFocus(), List()->m_hWnd);
        BYTE keys[256], state[256];
        GetKeyboardState(keys);
        memcpy(state, keys, sizeof(state));
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(state);
        MSG down = {List()->m_hWnd, WM_KEYDOWN, key, 1, 0, {}};
        if (!app->PreTranslateMessage(&down)) List()->SendMessage(WM_KEYDOWN, key, 1);
        SetKeyboardState(keys);
        List()->SendMessage(WM_KEYUP, key, 0xC0000001);
    }

    // The roads that open the list's picked file: a double click, Return, the panel's button.
    struct Road {
        const char* name;
        std::function<void()> open;
    };
    std::vector<Road> OpenRoads()
    {
        return {{"double click",
                 [this] {
                     Notify(NM_CLICK);
                     Notify(NM_DBLCLK);
                 }},
                {"Return", [this] { Key(VK_RETURN); }},
                {"選択画像を開く", [this] {
                     DlbPnlFilCmd& commands = main->GetPnlFilCmd();
                     const HWND button = commands.CtlWnd(DlbPnlFilCmd::SlotOpnImg);
                     const WPARAM clicked = MAKEWPARAM(IDC_FILCMD_OPNIMG, BN_CLICKED);
                     commands.SendMessage(WM_COMMAND, clicked, reinterpret_cast<LPARAM>(button));
                 }}};
    }

    VktTempDir dir;
};

} // namespace

TEST_F(LscPnlTest, TheMenusSortByTheShownColumnsAndFollowTheOptions)
{
    MakeBmpFile(dir / "a.bmp", 8, 8, RGB(255, 0, 0), RGB(255, 0, 0));
    RunIn(dir.Path());
    EXPECT_EQ(List()->GetItemCount(), 1);
    const std::vector<std::string> four = {"名前の昇順(&A)", "名前の降順(&D)", "", "種類の昇順(&A)", "種類の降順(&D)", "",
                                           "サイズの昇順(&A)", "サイズの降順(&D)", "", "更新日時の昇順(&A)", "更新日時の降順(&D)"};
    EXPECT_EQ(SortItems(PanelMenu()), four);
    EXPECT_EQ(SortItems(ListMenu()), four);
    // Other widths leave the menus; other columns make them again.
    ModifyMenuA(GetSubMenu(GetSubMenu(PanelMenu(), 0), 11), 0, MF_BYPOSITION | MF_STRING, ID_VKA_SORT_FIRST, "mark");
    Panel().SetPli();
    theCmnAppInf.lscFii.iWidthLstCol[0] = 200;
    Panel().SendMessage(CmnWmChgOpt);
    EXPECT_EQ(SortItems(PanelMenu())[0], "mark");
    theCmnAppInf.lscFii.iCntLstColTyp = 2;
    Panel().SendMessage(CmnWmChgOpt);
    List()->WaitThread(0, 0);
    const std::vector<std::string> two = {"名前の昇順(&A)", "名前の降順(&D)", "", "種類の昇順(&A)", "種類の降順(&D)"};
    EXPECT_EQ(SortItems(PanelMenu()), two);
    EXPECT_EQ(SortItems(ListMenu()), two);
    EXPECT_EQ(List()->GetItemCount(), 1);
}

TEST_F(LscPnlTest, TheSortCommandsAreCheckedAfterAColumnClick)
{
    MakeBmpFile(dir / "a.bmp", 8, 8, RGB(255, 0, 0), RGB(255, 0, 0));
    MakeBmpFile(dir / "b.bmp", 80, 80, RGB(255, 0, 0), RGB(255, 0, 0));
    RunIn(dir.Path());
    Command(ID_VKA_VIEW_MODE_LAST);
    ASSERT_EQ(List()->GetListViewMode(), LscModeRpt);
    int checked = -1;
    EXPECT_EQ(Update(ID_VKA_SORT_FIRST, &checked), 1);
    EXPECT_EQ(checked, 1) << "name ascending";
    NMLISTVIEW click = {};
    click.hdr = {List()->m_hWnd, IDC_DLBPNL_LSCFIL, static_cast<UINT>(LVN_COLUMNCLICK)};
    click.iSubItem = 2;
    Panel().SendMessage(WM_NOTIFY, IDC_DLBPNL_LSCFIL, reinterpret_cast<LPARAM>(&click));
    List()->WaitThread(0, 0);
    EXPECT_EQ(Update(ID_VKA_SORT_FIRST + 4, &checked), 1);
    EXPECT_EQ(checked, 1) << "size ascending";
    EXPECT_EQ(Update(ID_VKA_SORT_FIRST, &checked), 1);
    EXPECT_EQ(checked, 0);
    // The frame's command reverses it.
    Command(ID_VKA_SORT_FIRST + 5);
    List()->WaitThread(0, 0);
    EXPECT_EQ(Update(ID_VKA_SORT_FIRST + 5, &checked), 1);
    EXPECT_EQ(checked, 1) << "size descending";
}

TEST_F(LscPnlTest, TheSelectionOpensInOneBracketThatADeclineKeepsAndACancelStops)
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) MakeBmpFile(dir / name, 8, 8, RGB(0, 0, 255), RGB(0, 0, 255));
    CreateDirectoryA((dir / "sub").c_str(), nullptr);
    RunIn(dir.Path());
    EXPECT_EQ(Panel().OpenImage(), VKE_ERR_NOT_FOUND) << "nothing selected";
    Select({"a.bmp", "b.bmp"});
    {
        VktMsgBox answer({IDOK});
        EXPECT_EQ(Panel().OpenImage(), 0);
    }
    EXPECT_EQ(Pages(), 2);
    // Open already: a is declined and the batch goes on, b's question is cancelled and stops it.
    Select({"a.bmp", "b.bmp", "c.bmp"});
    {
        VktMsgBox answer({IDNO, IDCANCEL});
        EXPECT_EQ(Panel().OpenImage(), VKE_STOPPED);
        EXPECT_EQ(answer.Count(), 2);
    }
    EXPECT_EQ(Pages(), 2);
    Select({"a.bmp", "c.bmp"});
    {
        VktMsgBox answer({IDNO, IDOK, IDOK});
        EXPECT_EQ(Panel().OpenImage(), VKE_NOT_DONE);
    }
    EXPECT_EQ(Pages(), 3);
    // A double click on one folder opens nothing here: the list reports the folder itself.
    Select({"sub"});
    NMITEMACTIVATE dbl = {};
    dbl.hdr = {List()->m_hWnd, IDC_DLBPNL_LSCFIL, static_cast<UINT>(NM_DBLCLK)};
    Panel().SendMessage(WM_NOTIFY, IDC_DLBPNL_LSCFIL, reinterpret_cast<LPARAM>(&dbl));
    const std::string sub = dir / "sub";
    EXPECT_TRUE(VktPumpUntil([&] { return std::string(main->GetPnlTrcFld().GetCurPathName()) == sub; }, 10000)) << "the tree followed";
    EXPECT_EQ(Pages(), 3);
}

// A file deleted since the list showed it: every road that opens it names it once, each time,
// with the preview in a tab, in its panel or off; the list and the pages stay as they were.
TEST_F(LscPnlTest, AFileGoneSinceTheListingIsNamedOnceByEveryRoadThatOpensIt)
{
    MakeBmpFile(dir / "gone.bmp", 8, 8, RGB(0, 0, 255), RGB(0, 0, 255));
    MakeBmpFile(dir / "kept.bmp", 8, 8, RGB(0, 255, 0), RGB(0, 255, 0));
    RunIn(dir.Path());
    ASSERT_TRUE(DeleteFileA((dir / "gone.bmp").c_str()));
    const std::string named = "ファイルが見つかりません。\n\n" + dir / "gone.bmp";
std::vector<Road> roads = OpenRoads();
    roads.push_back({"Ctrl+J", [&] { Key('J', true); }});
    struct Preview {
        const char* name;
        int on, tab;
    } previews[] = {{"in a tab", 1, 1}, {"in its panel", 1, 0}, {"off", 0, 0}};
    for (const Preview& preview : previews) {
        SCOPED_TRACE(std::string("preview ") + preview.name);
        app->SetPrvState(preview.on, preview.tab);
        // Picked with a click: only the selected-image page opens it, and names it.
        const int item = ItemOf("gone.bmp");
        ASSERT_GE(item, 0);
        List()->SetItemState(-1, 0, LVIS_SELECTED);
        {
            VktMsgBox answer({IDOK});
            List()->SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            Notify(NM_CLICK);
            VktPump(100);
            EXPECT_EQ(answer.Count(), preview.on && preview.tab ? 1 : 0);
        }
        theCmnSub.SetFocusWnd(List()->m_hWnd);
        int pages = Pages();
        for (const Road& road : roads) {
            for (int time = 1; time <= 2; ++time) {
                SCOPED_TRACE(std::string(road.name) + " #" + std::to_string(time));
                VktMsgBox answer({IDOK, IDOK}); // a second box would be answered and counted
                road.open();
                VktPumpUntil([&] { return answer.Count() > 0; }, 5000);
                VktPump(200);
                EXPECT_EQ(answer.Count(), 1);
                for (const VktMsgBox::Box& box : answer.Seen()) EXPECT_EQ(box.text, named);
                EXPECT_EQ(Pages(), pages);
                EXPECT_EQ(ItemOf("gone.bmp"), item) << "the list keeps it";
            }
        }
    }
    // In a batch the file still there opens, the gone one named.
    Select({"kept.bmp"});
    List()->SetItemState(ItemOf("gone.bmp"), LVIS_SELECTED, LVIS_SELECTED);
    int pages = Pages();
    VktMsgBox answer({IDOK, IDOK});
    EXPECT_EQ(Panel().OpenImage(), VKE_NOT_DONE);
    ASSERT_EQ(answer.Count(), 1);
    EXPECT_EQ(answer.Seen()[0].text, named);
    EXPECT_EQ(Pages(), pages + 1);
}

TEST_F(LscPnlTest, AViewChangeAfterAColumnDragKeepsThePath)
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) MakeBmpFile(dir / name, 8, 8, RGB(0, 255, 0), RGB(0, 255, 0));
    RunIn(dir.Path());
    ASSERT_EQ(Panel().SetListViewMode(LscModeRpt), 0);
    ASSERT_EQ(Panel().SetCurPath((dir / "b.bmp").c_str(), 1), 0);
    int order[4] = {2, 0, 1, 3}; // the size column dragged to the front
    List()->SendMessage(LVM_SETCOLUMNORDERARRAY, 4, reinterpret_cast<LPARAM>(order));
    ASSERT_EQ(Panel().SetListViewMode(LscModeIco), 0);
    List()->WaitThread(0, 0);
    EXPECT_EQ(List()->GetSettings().iTypLstCol[0], LscColSiz);
    EXPECT_EQ(List()->GetSettings().iTypLstCol[1], LscColNam);
    EXPECT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(static_cast<const char*>(Panel().GetCurPathName()), dir / "b.bmp");
    int selected = 0, folder = 0;
    EXPECT_EQ(static_cast<const char*>(Panel().IsSelected(&selected, &folder)), dir / "b.bmp");
    // Back in details view the columns show in the dragged order.
    ASSERT_EQ(Panel().SetListViewMode(LscModeRpt), 0);
    int shown[4] = {};
    List()->SendMessage(LVM_GETCOLUMNORDERARRAY, 4, reinterpret_cast<LPARAM>(shown));
    LVCOLUMNA column = {};
    char title[32] = {};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = sizeof(title);
    List()->GetColumn(shown[0], &column);
    EXPECT_STREQ(title, "サイズ");
}

TEST_F(LscPnlTest, ACloseDuringTheListsWaitWaitsForItsEnd)
{
    // Images by their names: the file-command panel's default filter shows image files only.
    for (int i = 0; i < 300; ++i) VktWriteFile(dir / ("f" + std::to_string(i) + ".bmp"), "x");
    RunIn(dir.Path());
    // The worker is left waiting for this thread's answer; the close arrives meanwhile.
    LPITEMIDLIST folder = theCmnSub.GetItemIdList(dir.Path().c_str());
    ASSERT_EQ(Panel().SetList(0, folder), 0);
    theCmnSub.FreeItemIdList(&folder);
    ASSERT_TRUE(List()->IsActiveThread(0));
    main->PostMessage(WM_CLOSE);
    EXPECT_EQ(List()->WaitThread(0, 0), 0);
    EXPECT_TRUE(IsWindow(main->m_hWnd)) << "the close was refused while the wait handled it";
    EXPECT_EQ(List()->GetItemCount(), 300);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, main->m_hWnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(CmnWmBusyClose)) << "and it comes again after the wait";
    // The test keeps its frame: the repeated close is taken out.
    while (PeekMessageA(&msg, main->m_hWnd, CmnWmBusyClose, CmnWmBusyClose, PM_REMOVE)) {
    }
    while (PeekMessageA(&msg, main->m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
}

// A folder holding only files whose full paths pass the limit by one and two bytes (the shell
// cuts such a path at 259, which then named nothing): each is named as too long, with its whole
// path, by a click and by every road that opens it; nothing opens.
TEST_F(LscPnlTest, FilesJustPastTheLongestPathAreNamedWholeAsTooLong)
{
    const std::string deep = dir / std::string(VKE_PATH_MAX - 6 - dir.Path().size(), 'd');
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + VktWide(deep)).c_str(), nullptr));
    for (const char* name : {"x.bmp", "xy.bmp"}) ASSERT_TRUE(VktWriteFile(L"\\\\?\\" + VktWide(deep + "\\" + name), "BM"));
    RunIn(deep);
    app->SetPrvState(1, 1);
    const int pages = Pages();
    for (const char* name : {"x.bmp", "xy.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = deep + "\\" + name;
        CString said;
        said.Format(theCmnSub.GetMsgStr(IDS_CMN_NAM_LONG), path.c_str());
        int item = -1;
        for (int i = 0; i < List()->GetItemCount(); ++i)
            if (std::string(List()->GetItemText(i, 0)) == name) item = i;
        ASSERT_GE(item, 0) << "listed";
        EXPECT_EQ(std::string(List()->GetPathName(item)), path);
        List()->SetItemState(-1, 0, LVIS_SELECTED);
        VktMsgBox clicked({IDOK, IDOK});
        List()->SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Notify(NM_CLICK);
        VktPumpUntil([&] { return clicked.Count() > 0; }, 3000);
        VktPump(100);
        ASSERT_EQ(clicked.Count(), 1);
        EXPECT_EQ(clicked.Seen()[0].text, std::string(said));
        theCmnSub.SetFocusWnd(List()->m_hWnd);
        ExpectEveryRoadSays(std::string(said));
    }
    EXPECT_EQ(Pages(), pages);
}

// Names the gate refuses stay listed and are named by every road that opens them, as the gate
// says it: a reserved device name (the system would take "aux.png" for the device, "\\.\aux"),
// and a file whose full path is 260 bytes, one more than a path may hold.
TEST_F(LscPnlTest, ADeviceNameOrAPathTooLongIsNamedByEveryRoadThatOpensIt)
{
    MakeBmpFile(dir / "kept.bmp", 8, 8, RGB(0, 255, 0), RGB(0, 255, 0));
    const std::string full = dir.Path(), over = std::string(VKE_PATH_MAX - full.size() - 4, 'L') + ".bmp";
    ASSERT_EQ((dir / over).size(), static_cast<size_t>(VKE_PATH_MAX + 1));
    for (const std::string& name : {std::string("con.jpg"), std::string("aux.png"), over})
        ASSERT_TRUE(VktWriteFile(L"\\\\?\\" + VktWide(dir / name), "BM")) << name;
    RunIn(full);
    auto said = [](int id, const std::string& path) {
        CString text;
        text.Format(theCmnSub.GetMsgStr(id), path.c_str());
        return std::string(text);
    };
    struct Named {
        std::string name, text;
    } names[] = {{"con.jpg", said(IDS_CMN_NAM_DEVICE, dir / "con.jpg")},
                 {"aux.png", said(IDS_CMN_NAM_DEVICE, dir / "aux.png")},
                 {over, said(IDS_CMN_NAM_LONG, dir / over)}};
    app->SetPrvState(1, 1);
    for (const Named& named : names) {
        SCOPED_TRACE(named.name.substr(0, 8));
        const int item = ItemOf(named.name.c_str());
        ASSERT_GE(item, 0) << "listed";
        List()->SetItemState(-1, 0, LVIS_SELECTED);
        {
            // A click shows it on the selected-image page: named there, nothing shown.
            VktMsgBox answer({IDOK, IDOK});
            List()->SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            Notify(NM_CLICK);
            VktPumpUntil([&] { return answer.Count() > 0; }, 3000);
            VktPump(100);
            ASSERT_EQ(answer.Count(), 1);
            EXPECT_EQ(answer.Seen()[0].text, named.text);
            char title[512] = {};
            GetWindowTextA(main->m_hWnd, title, sizeof(title));
            EXPECT_EQ(std::string(title).find("\\\\.\\"), std::string::npos) << title;
        }
        theCmnSub.SetFocusWnd(List()->m_hWnd);
        ExpectEveryRoadSays(named.text);
    }
    // The folder opened whole ("選択ディレクトリを開く", Ctrl+D): kept.bmp opens, the three are
    // named, each once, in one box after the batch (the path too long first, as the gate says).
    const int pages = Pages();
    VktMsgBox answer({IDOK, IDOK, IDOK, IDOK});
    EXPECT_EQ(Panel().OpenDirectory(full.c_str()), VKE_NOT_DONE);
    EXPECT_EQ(Pages(), pages + 1);
    ASSERT_EQ(answer.Count(), 1);
    const std::string& box = answer.Seen()[0].text;
    EXPECT_EQ(box.rfind(names[2].text + "\n\n", 0), 0u) << box;
    for (const Named& named : names) EXPECT_NE(box.find(dir / named.name), std::string::npos) << named.name;
}
