// The cloud save's words and dates in the game's four languages.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/online/IcuDateFormat.h"
#include "game/cloud/CloudDate.h"
#include "game/cloud/CloudTexts.h"

namespace brew {
namespace {

// Checks the cloud save's texts and dates through tables of cases, with no game started. Each loop
// passes a language code to a free function and compares the result with the literal text
// expected. The word tables and the date test each include an unlisted code, which has to come out
// as English. SCOPED_TRACE names the row in a failure message, since the checks inside a loop
// share their line numbers.
TEST(CloudTextsTest, EachLanguageCodeHasItsWordsAndAnyOtherCodeIsEnglish) {
  struct Case {
    const char* lang;
    const char* title;
    const char* listingPrefix;
    const char* cloudPrefix;
  };
  // TH and ES use one wording for both prefixes, while FR and EN tell the listing from the cloud,
  // so a swapped pair of fields shows only in the latter. The "th" row pins that codes are matched
  // by case: lower case gets English, not Thai.
  const Case cases[] = {
      {"TH", "บันทึกข้อมูล", "เซฟล่าสุดวันที่ : ", "เซฟล่าสุดวันที่ : "},
      {"ES", "Guardar en la nube", "Últimos datos en la nube : ", "Últimos datos en la nube : "},
      {"FR", "Sauvegarde dans le cloud", "Dernière sauvegarde : ", "Dernière sauvegarde dans le cloud : "},
      {"EN", "Cloud Save", "Last save data : ", "Last cloud data : "},
      {"DE", "Cloud Save", "Last save data : ", "Last cloud data : "},
      {"", "Cloud Save", "Last save data : ", "Last cloud data : "},
      {"th", "Cloud Save", "Last save data : ", "Last cloud data : "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    const CloudTexts& t = CloudTextsFor(c.lang);
    EXPECT_STREQ(t.title, c.title);
    EXPECT_STREQ(t.listingDatePrefix, c.listingPrefix);
    EXPECT_STREQ(t.cloudDatePrefix, c.cloudPrefix);
  }
}

TEST(CloudTextsTest, TheQuestionsPutTheStoredDateInPlace) {
  struct Case {
    const char* lang;
    const char* date;
    const char* upload;
    const char* download;
  };
  // An empty date changes the upload question to a form that mentions no overwriting. The download
  // question keeps its frame and puts nothing between the two line breaks, which leaves a blank
  // line.
  const Case cases[] = {
      {"EN", "", "Upload save data to cloud?", "Download file on date\n\nto overwrite exist save data?"},
      {"EN", "Jan 2, 2027", "Upload and overwrite save data file on date\nJan 2, 2027",
       "Download file on date\nJan 2, 2027\nto overwrite exist save data?"},
      {"TH", "", "อัพโหลดข้อมูลเซฟมั้ย?", "ดาวน์โหลดข้อมูลเซฟวันที่\n\nมาทับที่มีอยู่มั้ย?"},
      {"TH", "d", "อัพโหลดข้อมูลเซฟไป\nทับข้อมูลวันที่\nd", "ดาวน์โหลดข้อมูลเซฟวันที่\nd\nมาทับที่มีอยู่มั้ย?"},
      {"ES", "d", "Subir y sobrescribir el archivo de datos guardados en la fecha\nd",
       "¿Descargar el archivo en la fecha\nd\npara sobrescribir los datos guardados existentes?"},
      {"FR", "", "Téléverser les données de sauvegarde sur le cloud ?",
       "Télécharger le fichier à la date du\n\nremplacer les données de sauvegarde existantes ?"},
  };
  for (const Case& c : cases) {
    // The std::string comes first because two C strings cannot be joined with +.
    SCOPED_TRACE(std::string(c.lang) + " " + c.date);
    EXPECT_EQ(UploadQuestion(c.lang, c.date), c.upload);
    EXPECT_EQ(DownloadQuestion(c.lang, c.date), c.download);
  }
}

TEST(CloudDateTest, EachLanguageReadsTheDateInItsOwnForm) {
  // 2 January 2027, 22:05:09 UTC.
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1798927509));
  const engine::IcuDateFormat dates;
  struct Case {
    const char* lang;
    const char* zone;
    const char* text;
  };
  // The zone can move the day as well as the hour: 22:05:09 UTC is 05:05:09 on 3 January in
  // Bangkok, seven hours ahead. The Thai year is 2027 + 543 = 2570. English has a narrow no-break
  // space (U+202F) before AM or PM, so an ordinary space there would fail the comparison.
  const Case cases[] = {
      {"TH", "UTC", "2 ม.ค. 2570 22:05:09"},  // the Buddhist era
      {"EN", "UTC", "Jan 2, 2027, 10:05:09\u202fPM"},
      {"ES", "UTC", "2 ene 2027, 22:05:09"},
      {"FR", "UTC", "2 janv. 2027, 22:05:09"},
      {"FR", "Europe/Paris", "2 janv. 2027, 23:05:09"},  // the local time
      {"EN", "Asia/Bangkok", "Jan 3, 2027, 5:05:09\u202fAM"},
      {"XX", "UTC", "Jan 2, 2027, 10:05:09\u202fPM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.zone);
    EXPECT_EQ(CloudDateText(dates, when, c.lang, c.zone), c.text);
  }
}

}  // namespace
}  // namespace brew
