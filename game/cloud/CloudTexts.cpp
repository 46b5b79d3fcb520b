/*
 * Holds the cloud save's words as one constant table per language and builds the two transfer
 * questions from them. The tables are filled by position, so a string's place decides which
 * CloudTexts member it becomes. CloudTextsFor picks the table by language code, and the question
 * functions join its fragments with the cloud date. Some strings therefore end in a space or a
 * line break, or begin with one, and these are part of the layout.
 */
#include "game/cloud/CloudTexts.h"

namespace brew {
namespace {

// The 25 strings follow the member order of CloudTexts. They are all const char*, so the compiler
// accepts two swapped strings, and one left out shifts the rest up and leaves notAvailable null. A
// new member needs its string at the same place in all four tables.
constexpr CloudTexts kThai{
    "บันทึกข้อมูล",
    "ยังไม่ได้โยงข้อมูล",
    "เซฟล่าสุดวันที่ : ",
    "เซฟล่าสุดวันที่ : ",
    "รหัสผู้เล่น",
    "อัพโหลด",
    "ดาวน์โหลด",
    "อัพโหลดข้อมูลเซฟมั้ย?",
    "อัพโหลดข้อมูลเซฟไป\nทับข้อมูลวันที่\n",
    "ดาวน์โหลดข้อมูลเซฟวันที่\n",
    "\nมาทับที่มีอยู่มั้ย?",
    "บันทึกข้อมูลเรียบร้อยแล้ว",
    "ไฟล์บนคลาวด์ไม่ใช่ข้อมูลเซฟของเกมนี้\nข้อมูลในเครื่องยังอยู่ครบ",
    "เชื่อมต่อคลาวด์ไม่สำเร็จ\nไม่มีอะไรเปลี่ยนแปลง",
    "เข้าสู่ระบบคลาวด์",
    "ที่อยู่เซิร์ฟเวอร์",
    "ชื่อผู้ใช้",
    "รหัสผ่านแอป",
    "เข้าสู่ระบบ",
    "ยกเลิก",
    "กรุณากรอกให้ครบทุกช่อง",
    "ชื่อผู้ใช้หรือรหัสผ่านแอปไม่ถูกต้อง",
    "ที่อยู่ต้องขึ้นต้นด้วย https://",
    "ติดต่อเซิร์ฟเวอร์ไม่ได้",
    "บริการคลาวด์ไม่พร้อมใช้งานบนเครื่องนี้",
};

// The download question is one sentence split around the date: the first half opens with the
// inverted question mark and the second half closes it, so the two must be translated together.
constexpr CloudTexts kSpanish{
    "Guardar en la nube",
    "Los datos no están sincronizados.",
    "Últimos datos en la nube : ",
    "Últimos datos en la nube : ",
    "ID de jugador",
    "Subir",
    "Descargar",
    "¿Subir datos guardados a la nube?",
    "Subir y sobrescribir el archivo de datos guardados en la fecha\n",
    "¿Descargar el archivo en la fecha\n",
    "\npara sobrescribir los datos guardados existentes?",
    "Los datos guardados se han almacenado.",
    "El archivo de la nube no es una partida de este juego.\nTus datos guardados no han cambiado.",
    "No se pudo completar con la nube.\nNo ha cambiado nada.",
    "Iniciar sesión en la nube",
    "Dirección del servidor",
    "Nombre de usuario",
    "Contraseña de aplicación",
    "Entrar",
    "Cancelar",
    "Rellena todos los campos.",
    "El usuario o la contraseña no son válidos.",
    "La dirección debe empezar por https://",
    "No se puede conectar con el servidor.",
    "El guardado en la nube no está disponible en este dispositivo.",
};

// The two date prefixes differ here, as in English: the first names the cloud and the second does
// not. In the Thai and Spanish tables both are the same text.
constexpr CloudTexts kFrench{
    "Sauvegarde dans le cloud",
    "Les données ne sont pas synchronisées.",
    "Dernière sauvegarde dans le cloud : ",
    "Dernière sauvegarde : ",
    "ID du joueur",
    "Téléverser",
    "Télécharger",
    "Téléverser les données de sauvegarde sur le cloud ?",
    "Téléverser et remplacer le fichier de sauvegarde à la date du\n",
    "Télécharger le fichier à la date du\n",
    "\nremplacer les données de sauvegarde existantes ?",
    "Les données de sauvegarde ont été stockées.",
    "Le fichier du cloud n'est pas une sauvegarde de ce jeu.\nVos données n'ont pas changé.",
    "L'échange avec le cloud n'a pas abouti.\nRien n'a changé.",
    "Connexion au cloud",
    "Adresse du serveur",
    "Nom d'utilisateur",
    "Mot de passe d'application",
    "Se connecter",
    "Annuler",
    "Remplissez tous les champs.",
    "Nom d'utilisateur ou mot de passe refusé.",
    "L'adresse doit commencer par https://",
    "Le serveur est injoignable.",
    "La sauvegarde dans le cloud n'est pas disponible sur cet appareil.",
};

// Also the fallback table, so it is what a player sees when the language code is empty or unknown.
constexpr CloudTexts kEnglish{
    "Cloud Save",
    "Data is not synced.",
    "Last cloud data : ",
    "Last save data : ",
    "Player ID",
    "Upload",
    "Download",
    "Upload save data to cloud?",
    "Upload and overwrite save data file on date\n",
    "Download file on date\n",
    "\nto overwrite exist save data?",
    "Save data has been stored.",
    "The cloud file is not a save of this game.\nYour save data has not changed.",
    "The cloud could not be reached.\nNothing has changed.",
    "Cloud sign-in",
    "Server address",
    "User name",
    "App password",
    "Sign in",
    "Cancel",
    "Fill in every field.",
    "The user name or app password was refused.",
    "The address must start with https://",
    "The server cannot be reached.",
    "The cloud save is not available on this device.",
};

}  // namespace

// The match is exact and case-sensitive: "TH" gives Thai, while "th" falls through to English. The
// reference is to a constant that lasts for the whole program, so a caller may keep it.
const CloudTexts& CloudTextsFor(const std::string& lang) {
  if (lang == "TH") return kThai;
  if (lang == "ES") return kSpanish;
  if (lang == "FR") return kFrench;
  return kEnglish;
}

// An empty cloud date means that no cloud copy is known, so the plain question is asked. Otherwise
// the date goes on the last line: in English, "Upload and overwrite save data file on date", a
// line break, then the date.
std::string UploadQuestion(const std::string& lang, const std::string& cloudDate) {
  const CloudTexts& t = CloudTextsFor(lang);
  return cloudDate.empty() ? std::string(t.uploadQuestion) : t.overwriteQuestion + cloudDate;
}

// The date is expected to be known here. The first half ends with a line break and the second
// begins with one, so the date stands on a line of its own; an empty date would leave that line
// blank.
std::string DownloadQuestion(const std::string& lang, const std::string& cloudDate) {
  const CloudTexts& t = CloudTextsFor(lang);
  return t.downloadFirst + cloudDate + t.downloadSecond;
}

}  // namespace brew
