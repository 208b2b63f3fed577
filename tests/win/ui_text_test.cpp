// The texts of the users' own languages in the class library's windows and controls, read back in
// UTF-16 and drawn as DrawTextW draws them. The process has no UTF-8 code page of its own (no
// manifest declares one), as every program has on Windows before 10 1903: a text that passed
// through an ANSI function would come back changed.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/controls/check_list_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/label.h"
#include "ui/controls/status_bar.h"
#include "ui/controls/tab_control.h"
#include "ui/controls/tool_bar.h"
#include "ui/controls/tool_tip.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "win/box_answerer.h"
#include "win/message_wait.h"
#include "win/script_texts.h"
#include "win/window_pixels.h"

namespace lumivane {
namespace {

class Host : public TForm {
 public:
  explicit Host(int width, int height) {
    WindowArgs args;
    args.caption = "Host";
    args.className = "TestHost";
    args.style = WS_POPUP;
    args.left = 10;
    args.top = 10;
    args.width = width;
    args.height = height;
    CreateForm(args);
  }
};

TEST(UserScripts, TheProcessHasTheSystemsAnsiCodePage) {
  EXPECT_NE(GetACP(), static_cast<UINT>(CP_UTF8));  // else the tests below could not tell A from W
}

// The texts of a window and of its items as Windows holds them, asked in UTF-16.
std::wstring WideWindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring WideItemText(HWND list, UINT lengthMessage, UINT textMessage, int index) {
  const LRESULT length = SendMessageW(list, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return L"(no item)";
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(list, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

CreateControlArgs PlacedIn(HWND parent, int top, int width, int height) {
  CreateControlArgs args;
  args.parent = parent;
  args.left = 4;
  args.top = top;
  args.width = width;
  args.height = height;
  return args;
}

TEST(UserScripts, EveryControlHoldsTheTextInUtf16) {
  Application.Initialize();
  Host host(420, 320);
  host.SetControlFont(DialogFont());
  TCheckListBox list;
  ASSERT_TRUE(list.Create(PlacedIn(host.Handle(), 4, 200, 100)));
  TComboBox combo;
  ASSERT_TRUE(combo.Create(PlacedIn(host.Handle(), 110, 200, 200)));
  TLabel label;
  ASSERT_TRUE(label.Create(PlacedIn(host.Handle(), 140, 200, 16)));
  TTabControl tabs;
  ASSERT_TRUE(tabs.Create(PlacedIn(host.Handle(), 160, 400, 60)));
  TStatusBar status;
  ASSERT_TRUE(status.Create(PlacedIn(host.Handle(), 0, 0, 20)));
  status.SetPanels({120, -1});
  TToolBar bar;
  ASSERT_TRUE(bar.Create(PlacedIn(host.Handle(), 230, 400, 30)));
  const HWND barTips = reinterpret_cast<HWND>(SendMessageW(bar.Handle(), TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(barTips, nullptr);
  TMenu menu(TMenu::Popup);
  int index = 0;
  for (const ScriptText& s : kScriptTexts) {
    SCOPED_TRACE(s.what);
    const std::wstring expected = s.utf16;
    list.AddItem(s.utf8, true);
    EXPECT_EQ(WideItemText(list.Handle(), LB_GETTEXTLEN, LB_GETTEXT, index), expected);
    EXPECT_EQ(list.Item(index), s.utf8);
    combo.AddItem(s.utf8);
    EXPECT_EQ(WideItemText(combo.Handle(), CB_GETLBTEXTLEN, CB_GETLBTEXT, index), expected);
    EXPECT_EQ(combo.Item(index), s.utf8);
    status.SetPanelText(1, s.utf8);
    wchar_t panel[256] = {};
    SendMessageW(status.Handle(), SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(panel));
    EXPECT_EQ(std::wstring(panel), expected);
    EXPECT_EQ(status.PanelText(1), s.utf8);
    label.SetCaption(s.utf8);
    EXPECT_EQ(WideWindowText(label.Handle()), expected);
    EXPECT_EQ(label.Text(), s.utf8);
    host.SetText(s.utf8);  // a window's caption
    EXPECT_EQ(WideWindowText(host.Handle()), expected);
    tabs.AddTab(s.utf8);
    wchar_t tab[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = tab;
    item.cchTextMax = 256;
    SendMessageW(tabs.Handle(), TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(tab), expected);
    TToolTip tip;
    tip.Create(host.Handle());
    tip.AddTool(label.Handle(), s.utf8);
    wchar_t shown[INFOTIPSIZE] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = host.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(label.Handle());
    tool.lpszText = shown;
    SendMessageW(tip.Handle(), TTM_GETTEXTW, INFOTIPSIZE, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::wstring(shown), expected);
    EXPECT_EQ(tip.Text(label.Handle()), s.utf8);
    // A tool bar's tooltip asks the bar's owner for a button's hint when it shows.
    const TToolButton& button = bar.AddButton(0, s.utf8, [] {});
    wchar_t hint[INFOTIPSIZE] = {};
    TOOLINFOW buttonTool{};
    buttonTool.cbSize = sizeof buttonTool;
    buttonTool.hwnd = bar.Handle();
    buttonTool.uId = static_cast<UINT_PTR>(button.Command());
    buttonTool.lpszText = hint;
    SendMessageW(barTips, TTM_GETTEXTW, INFOTIPSIZE, reinterpret_cast<LPARAM>(&buttonTool));
    EXPECT_EQ(std::wstring(hint), expected);
    const TMenuItem& entry = menu.AddItem(s.utf8, [] {});
    wchar_t caption[256] = {};
    GetMenuStringW(menu.Handle(), entry.Command(), caption, 256, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(caption), expected);
    ++index;
  }
  // A moved item keeps its text.
  list.MoveItem(index - 1, 0);
  EXPECT_EQ(WideItemText(list.Handle(), LB_GETTEXTLEN, LB_GETTEXT, 0), std::wstring(kScriptTexts[index - 1].utf16));
  EXPECT_EQ(WideItemText(list.Handle(), LB_GETTEXTLEN, LB_GETTEXT, 1), std::wstring(kScriptTexts[0].utf16));
}

TEST(UserScripts, TheErrorBoxShowsTheTitleAndMessageInUtf16) {
  const std::string title = Application.Title;
  for (const ScriptText& s : kScriptTexts) {
    SCOPED_TRACE(s.what);
    Application.Title = s.utf8;
    BoxAnswerer box;
    Application.ShowException(std::runtime_error(s.utf8));
    ASSERT_TRUE(box.Answered());
    EXPECT_EQ(box.WideTitle(), std::wstring(s.utf16));
    EXPECT_EQ(box.WideText(), std::wstring(s.utf16) + L".");
  }
  Application.Title = title;
}

// The check-list box draws its own items: each text as DrawTextW draws it in the list's font.
TEST(UserScripts, TheCheckListDrawsItsItemsAsUtf16Text) {
  Host host(300, 200);
  host.SetControlFont(DialogFont());
  ShowWindow(host.Handle(), SW_SHOWNOACTIVATE);
  TCheckListBox list;
  ASSERT_TRUE(list.Create(PlacedIn(host.Handle(), 0, 280, 190)));
  for (const ScriptText& s : kScriptTexts) list.AddItem(s.utf8, false);
  UpdateWindow(list.Handle());
  PumpFor(50);
  // The same texts drawn by the test in a window of its own, where the list draws each item's text.
  Host drawn(300, 200);
  SetWindowPos(drawn.Handle(), nullptr, 400, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(drawn.Handle(), SW_SHOWNOACTIVATE);
  PumpFor(50);
  HDC dc = GetDC(drawn.Handle());
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list.Handle(), WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  int index = 0;
  for (const ScriptText& s : kScriptTexts) {
    SCOPED_TRACE(s.what);
    RECT item{};
    ASSERT_NE(SendMessageW(list.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)),
              LB_ERR);
    // The text follows the check box, which is as wide as the item is high.
    RECT text{item.left + 1 + (item.bottom - item.top) + 2, item.top, item.right, item.bottom};
    FillRect(dc, &text, GetSysColorBrush(COLOR_WINDOW));
    const std::wstring wide = s.utf16;
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    GdiFlush();
    const std::vector<std::uint32_t> expected = WindowPixels(drawn.Handle(), text);
    const std::vector<std::uint32_t> shown = WindowPixels(list.Handle(), text);
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(std::count(expected.begin(), expected.end(), expected.front()), static_cast<long>(expected.size()))
        << "the reference drew nothing";
    EXPECT_TRUE(shown == expected);
    ++index;
  }
  ReleaseDC(drawn.Handle(), dc);
}

// The dialogs' face shows each script's own letters, not one box or "?" for all of them: two
// different letters of a script draw differently. A bitmap face of one code page fails here.
TEST(UserScripts, TheDialogFontHasTheLettersOfEveryScript) {
  struct Pair {
    const char* script;
    const wchar_t* one;
    const wchar_t* other;
  };
  const Pair kPairs[] = {{"Czech", L"\u010D", L"\u017E"},
                         {"Greek", L"\u03B1", L"\u03B2"},
                         {"Cyrillic", L"\u0436", L"\u044F"},
                         {"Chinese", L"\u957F", L"\u57CE"}};
  FontHandle font = ScreenFont(DialogFont());
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font.Get());
  auto drawn = [&](const wchar_t* letter) {
    RECT r{0, 0, 32, 32};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTextW(dc, letter, -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) pixels.push_back(GetPixel(dc, x, y));
    return pixels;
  };
  for (const Pair& pair : kPairs) {
    EXPECT_NE(drawn(pair.one), drawn(pair.other)) << pair.script << " in " << DialogFont().Name;
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace
}  // namespace lumivane
