#pragma once
// CloudTexts: the cloud save's words in the game's four languages, picked by the language code in the
// order Thai, Spanish, French, and English for any other code.
#include <string>

namespace brew {

struct CloudTexts {
  // The cloud box.
  const char* title;
  const char* notSynced;
  const char* cloudDatePrefix;    // before the stored cloud date, when the box's date line is rebuilt
  const char* listingDatePrefix;  // before a date just read from the cloud list
  const char* playerIdLabel;
  const char* uploadLabel;
  const char* downloadLabel;
  // The transfers' questions and notices.
  const char* uploadQuestion;     // when no cloud date is stored
  const char* overwriteQuestion;  // followed by the cloud date
  const char* downloadFirst;      // the cloud date goes between the two
  const char* downloadSecond;
  const char* uploadDone;
  // The cloud copy does not open as a save of this game: nothing was changed.
  const char* downloadRefused;
  // A transfer that could not be finished: nothing was changed.
  const char* transferFailed;
  // The sign-in form.
  const char* signInTitle;
  const char* serverLabel;
  const char* userLabel;
  const char* passwordLabel;
  const char* signInButton;
  const char* cancelButton;
  const char* signInIncomplete;   // a field is empty
  const char* signInRefused;      // the server refused the user name or app password
  const char* signInAddress;      // the address cannot be used
  const char* signInUnreachable;  // no answer, or no trusted certificate
  // The cloud's code cannot be loaded on this device: nothing was changed.
  const char* notAvailable;
};

[[nodiscard]] const CloudTexts& CloudTextsFor(const std::string& lang);

// The questions as the cloud box asks them.
[[nodiscard]] std::string UploadQuestion(const std::string& lang, const std::string& cloudDate);
[[nodiscard]] std::string DownloadQuestion(const std::string& lang, const std::string& cloudDate);

}  // namespace brew
