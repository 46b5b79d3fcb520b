// The cloud save: the cloud box, the loading overlay and the sign-in form on the HUD canvas, and the
// settings panel's button that opens the box (after AssembleBooks, which makes the panel).
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud/CloudSave.h"
#include "game/cloud/CloudSignIn.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

namespace {

engine::InputField* TextField(MainAssembly& a, const std::string& path, bool password) {
  engine::GameObject* o = a.Require(path, "hud");
  a.Need<engine::Image>(o, "image", "hud");
  auto* field = o->AddComponent<engine::InputField>();
  field->textComponent = a.Need<engine::Text>(path + "/Text", "text", "hud");
  field->password = password;
  return field;
}

}  // namespace

void AssembleCloud(MainAssembly& a) {
  const std::string root = "Main/Canvas/";
  const std::string form = root + "CloudSignIn/Box/";
  auto* signIn = a.Require(root + "CloudSignIn", "hud")->AddComponent<CloudSignIn>();
  signIn->titleText = a.LanguageText(form + "Title", "hud");
  signIn->serverLabel = a.LanguageText(form + "ServerLabel", "hud");
  signIn->userLabel = a.LanguageText(form + "UserLabel", "hud");
  signIn->passwordLabel = a.LanguageText(form + "PasswordLabel", "hud");
  signIn->errorText = a.LanguageText(form + "Error", "hud");
  signIn->signInText = a.LanguageText(form + "ButtonSignIn/Label", "hud");
  signIn->cancelText = a.LanguageText(form + "ButtonCancel/Label", "hud");
  engine::InputField* server = TextField(a, form + "Server", false);
  engine::InputField* user = TextField(a, form + "User", false);
  engine::InputField* password = TextField(a, form + "Password", true);
  signIn->serverField = server;
  signIn->userField = user;
  signIn->passwordField = password;
  // "return" in the last field signs in.
  password->onSubmit.AddListener(signIn, [signIn] { signIn->Submit(); });
  auto* signInBtn = a.Need<engine::Button>(form + "ButtonSignIn", "button", "hud");
  signIn->signInBtn = signInBtn;
  signInBtn->onClick.AddListener(signIn, [signIn] { signIn->Submit(); });
  a.Need<engine::Button>(form + "ButtonCancel", "button", "hud")->onClick.AddListener(signIn, [signIn] {
    signIn->Cancel();
  });

  const std::string box = root + "CloudBox/Box/";
  // The cloud save lives on the hub's object, so that it goes with the game scene.
  auto* cloud = a.gm->gameObject()->AddComponent<CloudSave>();
  cloud->gm = a.gm;
  cloud->signIn = signIn;
  cloud->loginText = a.LanguageText(box + "Title", "hud");
  cloud->dateText = a.LanguageText(box + "Sync", "hud");
  cloud->playerIDText = a.LanguageText(box + "IDLabel", "hud");
  cloud->boxIDText = a.LanguageText(box + "ID/Text", "hud");
  cloud->boxDateText = a.LanguageText(box + "Date", "hud");
  cloud->uploadText = a.LanguageText(box + "ButtonUpload/Label", "hud");
  cloud->downloadText = a.LanguageText(box + "ButtonDownload/Label", "hud");
  auto* upload = a.Need<engine::Button>(box + "ButtonUpload", "button", "hud");
  auto* download = a.Need<engine::Button>(box + "ButtonDownload", "button", "hud");
  cloud->uploadBtn = upload;
  cloud->downloadBtn = download;
  cloud->box = a.Require(root + "CloudBox", "hud");
  cloud->loading = a.Require(root + "CloudLoading", "hud");
  upload->onClick.AddListener(cloud, [cloud] { cloud->Upload(); });
  download->onClick.AddListener(cloud, [cloud] { cloud->Download(); });
  a.Need<engine::Button>(box + "ButtonClose", "button", "hud")->onClick.AddListener(cloud, [cloud] {
    cloud->HideSaveBox();
  });
  a.Need<engine::Button>(box + "ButtonCopy", "button", "hud")->onClick.AddListener(cloud, [cloud] {
    cloud->CopyPlayerID();
  });
  // The settings panel's cloud button opens the box; its label follows the panel's language buttons,
  // at the end of the frame, when the panel's own handlers have switched the language.
  const std::string cloudButton = root + "Setting/Box/Cloud/ButtonCloud";
  cloud->buttonText = a.LanguageText(cloudButton + "/Label", "hud");
  a.Need<engine::Button>(cloudButton, "button", "hud")->onClick.AddListener(cloud, [cloud] {
    cloud->ShowSaveBox();
  });
  for (const char* code : {"TH", "EN", "ES", "FR"})
    a.Need<engine::Button>(root + "Setting/Box/Languages/" + code, "button", "hud")
        ->onClick.AddListener(cloud, [cloud] {
          engine::SceneManager::AtEndOfFrame(cloud, [cloud] { cloud->ShowButtonLabel(); });
        });
}

}  // namespace brew
