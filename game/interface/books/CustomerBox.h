#pragma once
// CustomerBox: the customer album, one portrait per authored customer kind under `content`, in the
// authored order, laid out in rows of `columns`. A portrait is locked until a customer of its kind
// has been seen paying at the counter. The album opens with the panel pop-in and scrolls.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace brew {

class CustomerSlot;
class Database;
class GameManager;
class LanguageSelector;
class SaveManager;

class CustomerBox : public engine::Component {
 public:
  engine::Ref<LanguageSelector> text;          // the title
  engine::Ref<Database> db;                    // the authored data
  engine::Ref<engine::RectTransform> content;  // the portraits' container
  std::string cusPrefab;                       // the template of one slot (with a CustomerSlot)
  engine::Ref<engine::Transform> bg;           // "Box"
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  std::vector<engine::Ref<CustomerSlot>> customers;  // in creation order

  // The grid the slots are laid out in, in canvas units from the content's upper-left corner.
  int columns = 3;
  engine::Vector2 cell{260, 260};
  float spacing = 20;

  // Builds one slot per customer kind, locked unless the kind is in visibleCustomer of the record.
  void Init();
  // Opens the album: the title in the current language, camera panning off, pop-in, "paper".
  void Show();
  // Closes it; camera panning on when the hub is known.
  void Hide();
  // A kind has been seen: the first slot of that name is unlocked; another name changes nothing.
  void CheckAvailable(const std::string& customerName);

 protected:
  void Awake() override;

 private:
  void Fetch();
  // Places slot i in the grid and lengthens the content to hold every row.
  void Place(engine::RectTransform& slot, int i) const;
};

}  // namespace brew
