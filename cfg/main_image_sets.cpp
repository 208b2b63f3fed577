// The main window's image sets made from folders of the user's photos: a new set from a folder,
// deleting such a set, and reading its folder again. The folder is read on a worker thread while
// a progress window shows; the catalogue changes in memory only, and "Apply Changes" stores it.
#include "cfg/main_form.h"

#include <algorithm>

#include "base/exceptions.h"
#include "base/text_case.h"
#include "base/wide_text_win32.h"
#include "cfg/execute.h"
#include "cfg/import_progress_form.h"
#include "cfg/new_image_set_form.h"
#include "cfg/window_text_win32.h"
#include "import/online_only.h"
#include "import/picture_root.h"

namespace lumivane {

namespace {

PicList PicturesOf(const std::vector<RefreshedPicture>& pictures) {
  PicList pics;
  for (const RefreshedPicture& p : pictures) {
    pics.push_back(std::make_unique<Pic>(Pic{p.picture.title, p.picture.credits, p.picture.filePart, p.enabled}));
  }
  return pics;
}

// The most files passed over that a message names.
constexpr std::size_t kMostFilesNamed = 30;

bool FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

void TMain::SetImageSetCommands() {
  const int s = ImageSetList.ItemIndex();
  const bool imported = s >= 0 && s < static_cast<int>(FCatalogue->Sets.size()) && FCatalogue->ImportedRecord(s) != nullptr;
  FileDeleteImageSet->SetEnabled(imported);
  FileRefreshImageSet->SetEnabled(imported);
}

std::string TMain::PictureRootForImport() {
  // The installed sets stay reachable through the new root's links: switching it in memory now
  // keeps every picture on show, and "Apply Changes" stores it.
  FSettings->Values.Root = EnsureUserPictureRoot(FSettings->Values.Root);
  RepairLinks();
  return FSettings->Values.Root;
}

LinkRepair TMain::RepairLinks() {
  if (!IsUserPictureRoot(FSettings->Values.Root)) return {};
  std::vector<LinkedSet> sets;
  for (int s = 0; s < static_cast<int>(FCatalogue->Sets.size()); ++s) {
    const ImportedSetRecord* record = FCatalogue->ImportedRecord(s);
    if (record == nullptr) continue;
    LinkedSet set{record->link, record->folder, {}};
    for (int i = 0; i < FCatalogue->PictureCount(s); ++i) set.fileParts.push_back(FCatalogue->PictureFile(s, i));
    sets.push_back(std::move(set));
  }
  // The installed sets' pictures lie beside the program, where the installation put them.
  const LinkRepair repair = lumivane::RepairLinks(FSettings->Values.Root, BesideTheProgram("Images\\"), sets);
  if (!repair.unmade.empty()) {
    StatusBar.SetPanelText(1, "The links to " + std::to_string(repair.unmade.size()) +
                                  (repair.unmade.size() == 1 ? " folder or photo" : " folders or photos") +
                                  " cannot be made again, the first of them " + repair.unmade.front());
  }
  return repair;
}

ImportResult TMain::ReadFolder(const ImportRequest& request, const std::string& root, const std::string& caption,
                               const std::function<void(const ImportResult&)>& thenOnWorker) {
  TImportProgressDlg progress(Handle(), request.folder);
  ImportRequest asking = request;
  // Before photos are downloaded from a cloud drive or copied from another drive, the user is
  // asked in the progress window.
  asking.ask = [&progress, caption](const ImportQuestion& question) { return progress.Ask(question, caption); };
  return progress.Run([this, asking, root, thenOnWorker](const std::atomic<bool>& cancel,
                                                         const std::function<void(const ImportProgress&)>& report) {
    ImportResult result = ReadPhotos(asking, root, cancel, report);
    if (thenOnWorker && !result.cancelled) thenOnWorker(result);
    return result;
  });
}

void TMain::ChooseSetShown(int setIndex) {
  ImageSetList.ClearItems();
  FillSetBox();
  ImageSetList.SetItemIndex(setIndex);
  FSettings->Values.CurrentImageSet = FCatalogue->SetName(setIndex);
  ShowImageSet(setIndex);
  // A set made from a folder has no credits picture: its first picture comes at once.
  if (FCatalogue->SetCreditsPicture(setIndex).empty()) TimerTimer();
}

void TMain::FileNewImageSetClick() {
  std::vector<std::string> names;
  for (int i = 0; i < static_cast<int>(FCatalogue->Sets.size()); ++i) names.push_back(FCatalogue->SetName(i));
  NewImageSetChoice choice;
  {
    TNewImageSetDlg dialog(Handle(), names);
    if (dialog.ShowModal() != mrOk) return;
    choice = dialog.Choice();
  }
  const std::string root = PictureRootForImport();
  ImportedSetRecord record{choice.folder, choice.includeSubFolders, choice.credits, ""};
  // A folder that cannot be linked (a network folder where links to it are not allowed, say) is
  // refused before anything is read, and the user is told why and what to do.
  try {
    record.link = LinkImportedFolder(root, choice.folder);
  } catch (const Exception& e) {
    MessageBoxUtf8(Handle(), e.Message(), "New Image Set from Folder", MB_OK | MB_ICONWARNING);
    return;
  }
  ImportResult result;
  try {
    result = ReadFolder(ImportRequest{record.folder, record.includeSubFolders, record.credits, record.link}, root,
                        "New Image Set from Folder");
  } catch (...) {
    RemoveImportedLinks(root, record.link);
    throw;
  }
  if (result.cancelled || result.pictures.empty()) {
    RemoveImportedLinks(root, record.link);
    if (!result.cancelled) {
      const std::string fault = ReadingFault(result);
      const std::string text =
          !fault.empty()
              ? "\"" + choice.folder + "\" cannot be read now.\n\n" + fault
              : "\"" + choice.folder + "\" holds no photos that Lumivane can show (JPEG files, .jpg or .jpeg)." +
                    (result.passedOver > 0 ? "\n\nPassed over:\n" + PassedOverDetails(result, kMostFilesNamed) : "");
      MessageBoxUtf8(Handle(), text, "New Image Set from Folder", MB_OK | MB_ICONINFORMATION);
    }
    return;
  }
  auto set = std::make_unique<ImageSet>();
  set->Name = choice.name;
  set->Imported = record;
  std::vector<RefreshedPicture> pictures;
  for (const ImportedPicture& p : result.pictures) pictures.push_back({p, true});
  set->Pics = PicturesOf(pictures);
  const int index = FCatalogue->AddSet(std::move(set));
  ChooseSetShown(index);
  SetModified(true);
  StatusBar.SetPanelText(1, ReadingSummary(result));
  passedOverDetails_ = PassedOverDetails(result, kMostFilesNamed);
}

void TMain::FileDeleteImageSetClick() {
  const int s = ImageSetList.ItemIndex();
  if (s < 0 || FCatalogue->ImportedRecord(s) == nullptr) return;
  const std::string name = FCatalogue->SetName(s);
  const std::string question = "Delete the image set \"" + name + "\"?\n\nThe photos stay in their folder.";
  if (MessageBoxUtf8(Handle(), question, "Delete Image Set", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
    return;
  }
  const bool wasCurrent = SameTextIgnoringCase(name, FSettings->Values.CurrentImageSet);
  FCatalogue->DeleteSet(s);
  SetModified(true);
  const int count = static_cast<int>(FCatalogue->Sets.size());
  if (count == 0) {
    ImageSetList.ClearItems();
    ImageList.ClearItems();
    FSettings->Values.CurrentImageSet.clear();
    Timer.SetEnabled(false);
    InfoBtn->SetEnabled(false);
    WebLink.SetVisible(false);
    ShowNoPicture();
    SetImageSetCommands();
    return;
  }
  // The set that takes the deleted one's place (the one before it when it was the last), unless
  // the current set is another that is still there.
  int next = std::min(s, count - 1);
  if (!wasCurrent) {
    for (int i = 0; i < count; ++i) {
      if (SameTextIgnoringCase(FCatalogue->SetName(i), FSettings->Values.CurrentImageSet)) next = i;
    }
  }
  ChooseSetShown(next);
}

void TMain::FileRefreshImageSetClick() {
  const int s = ImageSetList.ItemIndex();
  if (s < 0 || FCatalogue->ImportedRecord(s) == nullptr) return;
  const ImportedSetRecord record = *FCatalogue->ImportedRecord(s);
  if (!FolderExists(record.folder)) {
    // The set stays as it is: the folder may be on a drive that is not there now.
    const std::string text = "The folder \"" + record.folder + "\" cannot be found. The image set stays as it is.";
    MessageBoxUtf8(Handle(), text, "Refresh Image Set", MB_OK | MB_ICONWARNING);
    return;
  }
  const std::string root = PictureRootForImport();
  // The set's link was made right again where it could be: one that still does not lead to the
  // folder would give the set pictures that nothing shows.
  if (!FolderLinkNames(root + record.link, record.folder)) {
    const std::string text = "The link to the folder \"" + record.folder +
                             "\" in your picture folder cannot be made again. The image set stays as it is.";
    MessageBoxUtf8(Handle(), text, "Refresh Image Set", MB_OK | MB_ICONWARNING);
    return;
  }
  std::vector<KeptPicture> kept;
  std::vector<ImportedPicture> current;
  for (int i = 0; i < FCatalogue->PictureCount(s); ++i) {
    kept.push_back({FCatalogue->PictureFile(s, i), FCatalogue->PictureEnabled(s, i)});
    current.push_back({FCatalogue->PictureTitle(s, i), FCatalogue->PictureCredits(s, i), FCatalogue->PictureFile(s, i)});
  }
  // The merge with the set as it is runs on the worker too: thousands of photos would keep the
  // window from answering for a while. Photos that were not read (kept online only) keep their
  // pictures as they are.
  std::vector<RefreshedPicture> merged;
  const ImportResult result =
      ReadFolder(ImportRequest{record.folder, record.includeSubFolders, record.credits, record.link}, root,
                 "Refresh Image Set", [&kept, &current, &merged](const ImportResult& read) {
                   if (ReadingFault(read).empty()) {
                     merged = MergeRefresh(kept, WithPicturesNotRead(read.pictures, current, read.notRead));
                   }
                 });
  if (result.cancelled) return;
  // A reading that does not tell what the folder holds leaves the set as it is: its photos may be
  // there still, on a drive that sleeps or a cloud drive that is offline.
  if (const std::string fault = ReadingFault(result); !fault.empty()) {
    const std::string text = "\"" + record.folder + "\" cannot be read now. " + fault +
                             "\n\nThe image set stays as it is.";
    MessageBoxUtf8(Handle(), text, "Refresh Image Set", MB_OK | MB_ICONWARNING);
    return;
  }
  FCatalogue->ReplacePictures(s, PicturesOf(merged));
  ChooseSetShown(s);
  SetModified(true);
  StatusBar.SetPanelText(1, ReadingSummary(result));
  passedOverDetails_ = PassedOverDetails(result, kMostFilesNamed);
}

bool TMain::RemoveUnnamedLinks() {
  std::string root;
  try {
    root = UserPictureRoot();
  } catch (const Exception&) {
    return true;  // no folder of the user's own: nothing was ever made
  }
  if (!FolderExists(root.substr(0, root.size() - 1))) return true;
  // The sets' file parts reach it only when "Root" names it.
  std::vector<NamedLinks> named;
  if (IsUserPictureRoot(FSettings->Values.Root)) {
    for (int s = 0; s < static_cast<int>(FCatalogue->Sets.size()); ++s) {
      const ImportedSetRecord* record = FCatalogue->ImportedRecord(s);
      if (record == nullptr) continue;
      NamedLinks links{record->link, {}};
      for (int i = 0; i < FCatalogue->PictureCount(s); ++i) links.fileParts.push_back(FCatalogue->PictureFile(s, i));
      named.push_back(std::move(links));
    }
  }
  return lumivane::RemoveUnnamedLinks(root, named);
}

void TMain::StatusBarDblClick(int panel) {
  if (panel != 1 || passedOverDetails_.empty()) return;
  MessageBoxUtf8(Handle(), "These files were passed over:\n\n" + passedOverDetails_, "Files Passed Over",
                 MB_OK | MB_ICONINFORMATION);
}

void TMain::DropUnsavedLinks() {
  for (const ImportedSetRecord& record : FCatalogue->AddedRecords()) {
    RemoveImportedLinks(FSettings->Values.Root, record.link);
  }
}

}  // namespace lumivane
