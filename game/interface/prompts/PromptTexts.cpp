/*
 * Holds each text as four literals, in the order Thai, Spanish, French, English, and lets
 * Words::In choose one by language code. The order is positional, so a new text must list its
 * translations the same way.
 */
#include "game/interface/prompts/PromptTexts.h"

#include "game/interface/language/Words.h"

namespace brew {

namespace {

std::string Pick(const Words& w, std::string_view lang) { return w.In(lang); }

}  // namespace

std::string RatingRequest(std::string_view lang) {
  return Pick({"ถ้าชอบเกมนี้ โปรดช่วย\nให้คะแนน 5 ดาว เพื่อเป็น\nกำลังใจให้ผู้พัฒนาหน่อยน้า ^^",
               "Si te gusta este juego,\npor favor, dale una calificación de 5 estrellas para animar al "
               "desarrollador ^^",
               "Si tu aimes ce jeu, \ndonne - lui une note de 5 étoiles pour encourager le développeur ^^",
               "If you like this game,\nplease give it a 5 star rating to encourage developer ^^"},
              lang);
}

std::string ThankTitle(std::string_view lang) {
  return Pick({"ขอบคุณ", "Gracias", "Merci", "Thank you"}, lang);
}

// The two successful outcomes return from inside the switch; Failed breaks out to the text at the
// end, which also serves a value outside the enum, so each path returns a string.
std::string ShareNotice(ShareNoticeKind kind, std::string_view lang) {
  switch (kind) {
    case ShareNoticeKind::Revealed:
      return Pick(
          {"บันทึกภาพแล้ว\nเปิดโฟลเดอร์ให้แล้วจ้า", "Imagen guardada:\nla tienes en tus archivos",
           "Image enregistrée :\nelle est dans tes fichiers", "Picture saved:\nit is shown in your files"},
          lang);
    case ShareNoticeKind::PathCopied:
      return Pick({"บันทึกภาพแล้ว\nคัดลอกที่อยู่ไฟล์ไว้แล้ว", "Imagen guardada:\nsu ruta está copiada",
                   "Image enregistrée :\nson chemin est copié", "Picture saved:\nits path is copied"},
                  lang);
    case ShareNoticeKind::Failed:
      break;
  }
  // The line breaks are part of the texts, here and in the other notices, and differ by language.
  return Pick({"บันทึกภาพไม่สำเร็จ", "No se pudo guardar\nla imagen", "L'image n'a pas pu\nêtre enregistrée",
               "The picture could\nnot be saved"},
              lang);
}

}  // namespace brew
