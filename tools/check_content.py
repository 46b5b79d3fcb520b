#!/usr/bin/env python3
"""Cross-checks the authored tables in content/ against each other and against the game's fixed names.

The game's own loader checks the shape of every record (and that every sprite name has art, every good
an object template); this script checks what the loader cannot see: spot names, the tutorial's needs,
the colour words of the potions, the gem gates, the sprite list and the music decorations. The test
suite runs it (tests/tools/check_content_test.sh). Run it from anywhere:
python3 tools/check_content.py [content-folder]
It prints one line per fault and exits with status 1 when there is any.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "content")
LANGS = ["TH", "EN", "ES", "FR"]

# Every spot of the scene that the content names (README.md, "Spots").
SPOTS = (["Counter", "DoorSpot", "FloorSpot", "WallSpot", "PotSpot", "BottleSpot", "ChestSpot", "PoundSpot",
          "PotionTableSpot1", "PotionTableSpot2"]
         + [f"TableSpot{i}" for i in range(1, 13)] + [f"PlantSpot{i}" for i in range(1, 11)]
         + [f"Spot{i}" for i in range(1, 17)])
NEW_GAME_LAYOUT = {"Counter": "counter1", "DoorSpot": "door1", "FloorSpot": "floor1_1", "WallSpot": "wall1",
                   "Spot7": "web", "Spot8": "web1"}
MUSIC_DECORATIONS = {"weird_lantern2": "mystic", "wall6": "halloween", "wall7": "christmas"}
RECIPE_BOX_LEVELS = [14, 22, 28, 34, 40, 48]
POT_WORDS = ["red", "blue", "purple", "orange", "yellow"]  # tested in this order; none of them: "green"
COLOUR_WORDS = {  # the colour in each language's potion title
    "red": {"EN": "Red", "ES": "roj", "FR": "rouge", "TH": "สีแดง"},
    "blue": {"EN": "Blue", "ES": "azul", "FR": "bleu", "TH": "สีฟ้า"},
    "purple": {"EN": "Purple", "ES": "morad", "FR": "violet", "TH": "สีม่วง"},
    "orange": {"EN": "Orange", "ES": "naranja", "FR": "orange", "TH": "สีส้ม"},
    "yellow": {"EN": "Yellow", "ES": "amarill", "FR": "jaune", "TH": "สีเหลือง"},
    "green": {"EN": "Green", "ES": "verde", "FR": "vert", "TH": "สีเขียว"},
}
SPOT_KINDS = {"Decoration", "Meth", "Storage", "Plant"}
THAI_TONE = re.compile("[\u0e48-\u0e4b]")

faults = []


def fault(where, what):
    faults.append(f"{where}: {what}")


def load(name):
    path = os.path.join(FOLDER, name)
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        fault(name, f"cannot read: {e}")
        return None


def texts_of(record):
    for lang in LANGS:
        d = record.get(lang)
        if isinstance(d, dict):
            yield lang, d.get("name", ""), d.get("desc", "")


def check_thai(where, text):
    # A tone mark must follow a consonant (optionally with an upper or lower vowel) and never come twice.
    for m in THAI_TONE.finditer(text):
        i = m.start()
        prev = text[i - 1] if i else ""
        if not ("\u0e01" <= prev <= "\u0e2e" or prev in "\u0e31\u0e34\u0e35\u0e36\u0e37\u0e38\u0e39\u0e47"):
            fault(where, f"tone mark in an odd place in {text!r}")
        if i + 1 < len(text) and THAI_TONE.match(text[i + 1]):
            fault(where, f"two tone marks in a row in {text!r}")
    if text and not re.search("[\u0e00-\u0e7f]", text):
        fault(where, f"Thai text without Thai letters: {text!r}")


def main():
    items = load("items.json") or {}
    trees = load("trees.json") or []
    recipes = load("recipes.json") or {}
    cat = load("catalog.json") or {}
    people = load("customers.json") or {}
    gems = load("gems.json") or []
    messages = load("messages.json") or {}
    remarks = load("remarks.json") or {}
    themes = load("themes.json") or {}
    tutorial = load("tutorial.json") or {}
    thanks = load("thanks.json") or {}
    cashier = load("cashier.json") or {}
    try:
        with open(os.path.join(FOLDER, "sprite_names.txt"), encoding="utf-8") as f:
            sprites = {line.strip() for line in f if line.strip()}
    except OSError as e:
        fault("sprite_names.txt", f"cannot read: {e}")
        sprites = set()
    art = (load("sprites.json") or {}).get("sprites", {})
    try:
        with open(os.path.join(FOLDER, "sprites.json"), encoding="utf-8") as f:
            entries = json.load(f, object_pairs_hook=lambda pairs: pairs)
        names = [k for k, _ in dict(entries).get("sprites", [])]
        for name in sorted({n for n in names if names.count(n) > 1}):
            fault("sprites.json", f"{name!r} is named twice: the last entry hides the first")
    except (OSError, ValueError, TypeError):
        pass  # load() has said why
    for name in sorted(sprites - set(art)):
        fault("sprite_names.txt", f"{name!r} has no art in sprites.json")

    # Items: texts in four languages, sprites listed.
    for name, it in items.items():
        if it.get("image") and it["image"] not in sprites:
            fault(f"items.json/{name}", f"sprite {it['image']!r} is not in sprite_names.txt")
        for lang, title, body in texts_of(it):
            if not title:
                fault(f"items.json/{name}/{lang}", "empty name")
            if lang == "TH":
                check_thai(f"items.json/{name}/TH", title + " " + body)
    for spot, name in NEW_GAME_LAYOUT.items():
        if name not in items:
            fault("items.json", f"the new game's {spot} needs the item {name!r}")

    # Plant kinds.
    if not trees or trees[0] != "herb1":
        fault("trees.json", "the first plant kind must be 'herb1' (the tutorial looks for it)")
    for i, t in enumerate(trees):
        if "tree" not in items.get(t, {}):
            fault(f"trees.json/{i}", f"{t!r} is no plant kind")

    # Recipes: ingredients are plant kinds available by then, potions carry their colour in every language.
    tree_level = {t: i + 1 for i, t in enumerate(trees)}
    for key, r in recipes.items():
        potion = r.get("potionName") or key
        for ing in r.get("ingredients", []):
            if ing not in tree_level:
                fault(f"recipes.json/{key}", f"ingredient {ing!r} grows on no plot")
        it = items.get(potion)
        if it is None:
            fault(f"recipes.json/{key}", f"potion {potion!r} is no item")
            continue
        word = next((w for w in POT_WORDS if w in potion), "green")
        if word == "green" and "green" not in potion:
            fault(f"recipes.json/{key}", f"{potion!r} carries no colour word (the pot falls back to green)")
        for lang, title, _ in texts_of(it):
            if COLOUR_WORDS[word][lang].lower() not in title.lower():
                fault(f"items.json/{potion}/{lang}", f"title {title!r} does not say {word}")
    potions_in_recipes = {r.get("potionName") or k for k, r in recipes.items()}
    for name, it in items.items():
        if it.get("type") == "Product" and name not in potions_in_recipes:
            fault(f"items.json/{name}", "a potion that no recipe brews")

    # Catalog.
    catalog = cat.get("catalog", {})
    order = cat.get("unlock", [])
    if set(order) != set(catalog):
        fault("catalog.json", "the order and the entries differ: " + str(set(order) ^ set(catalog)))
    gems_owned = 0
    placed = dict(NEW_GAME_LAYOUT)
    meth_levels = []
    tables = 0
    for i, name in enumerate(order):
        u = catalog.get(name, {})
        kind = u.get("upgradeType")
        where = f"catalog.json/{name}"
        if u.get("gem", 0) > gems_owned:
            fault(where, f"gem threshold {u.get('gem')} above the {gems_owned} gems of the entries before it")
        gems_owned += u.get("gemReward", 0)
        if u.get("image") and u["image"] not in sprites:
            fault(where, f"sprite {u['image']!r} is not in sprite_names.txt")
        if kind in SPOT_KINDS:
            spot = u.get("spotName", "")
            if spot not in SPOTS:
                fault(where, f"unknown spot {spot!r}")
            item = u.get("item", "")
            if item not in items:
                fault(where, f"unknown item {item!r}")
            if spot.startswith("TableSpot") and items.get(item, {}).get("type") != "Table":
                fault(where, "a shop table spot receives no table")
            if spot.startswith("PlantSpot") and item != "plot1":
                fault(where, "a plot spot receives no plot")
            placed[spot] = item
            if spot.startswith("TableSpot"):
                tables += 1
        elif kind in ("Cashier", "Theme"):
            for lang in LANGS:
                if not u.get(lang, {}).get("name"):
                    fault(where, f"{kind} entry without a {lang} title")
        if kind == "Meth":
            meth_levels.append(u.get("levelReward", 0))
        if i < 4 and kind not in SPOT_KINDS:
            fault(where, "the tutorial buys the first four entries; they must place objects on spots")
        if i == 3 and not u.get("spotName", "").startswith("PlantSpot"):
            fault(where, "the tutorial's fourth entry must be a greenhouse plot")
        if i == 2 and tables < 3:
            fault(where, "the tutorial moves three herbs to the shop: the first three entries must be tables")
    if meth_levels != sorted(meth_levels):
        fault("catalog.json", f"recipe levels out of order: {meth_levels}")
    for lv in RECIPE_BOX_LEVELS:
        if lv not in meth_levels:
            fault("catalog.json", f"no recipe unlock with levelReward {lv}")
    if meth_levels and max(meth_levels) > len(recipes):
        fault("recipes.json", f"{len(recipes)} recipes, fewer than the recipe level {max(meth_levels)}")
    items_bought = {catalog[n].get("item") for n in order if n in catalog}
    for deco in MUSIC_DECORATIONS:
        if deco not in items_bought:
            fault("catalog.json", f"the music decoration {deco!r} is never sold")
    for spot in ("PotSpot", "BottleSpot", "PotionTableSpot1", "PotionTableSpot2", "PlantSpot1"):
        if spot not in placed:
            fault("catalog.json", f"nothing is ever placed on {spot}")
    caps = cashier.get("levelCoinMax", [])
    top = max((u.get("levelReward", 0) for u in catalog.values() if u.get("upgradeType") == "Cashier"), default=0)
    if len(caps) <= top:
        fault("cashier.json", f"no register cap for level {top}")
    herb1 = items.get("herb1", {})
    if 3 * herb1.get("price", 0) < 30:
        fault("items.json/herb1", "the tutorial's three customers must pay at least 30")
    if caps and caps[0] <= 3 * herb1.get("price", 0):
        fault("cashier.json", "the first register cap must take the tutorial's three sales")

    # Customers and the gem table.
    for c in [f"c{i}" for i in range(1, 6)]:
        if c not in people:
            fault("customers.json", f"missing {c}")
    last = -1
    in_table = set()
    for i, row in enumerate(gems):
        if row.get("customerName") not in people:
            fault(f"gems.json/{i}", f"unknown customer {row.get('customerName')!r}")
        if row.get("gemRequire", 0) < last:
            fault(f"gems.json/{i}", "gem requirements must rise")
        last = row.get("gemRequire", 0)
        in_table.add(row.get("customerName"))
        if last > gems_owned:
            fault(f"gems.json/{i}", f"needs {last} gems, the catalog awards only {gems_owned}")
    for c, p in people.items():
        if c not in in_table and c not in {f"c{i}" for i in range(1, 6)}:
            fault(f"customers.json/{c}", "never joins: not in the gem table")
        if p.get("image") and p["image"] not in sprites:
            fault(f"customers.json/{c}", f"sprite {p['image']!r} is not in sprite_names.txt")
        for lang, title, body in texts_of(p):
            if lang == "TH":
                check_thai(f"customers.json/{c}/TH", title + " " + body)

    # Texts.
    for key in ("TableFull", "ChestFull", "NoPotion", "NoRecipe", "SaveUnreadable", "SaveFailed"):
        for lang in LANGS:
            if not messages.get(key, {}).get(lang):
                fault(f"messages.json/{key}", f"no {lang} text")
        check_thai(f"messages.json/{key}/TH", messages.get(key, {}).get("TH", ""))
    for tier in ("messageLow", "messageMid", "messageHigh"):
        for lang in LANGS:
            lines = remarks.get(tier, {}).get(lang, [])
            if not lines:
                fault(f"remarks.json/{tier}", f"no {lang} lines")
            if lang == "TH":
                for line in lines:
                    check_thai(f"remarks.json/{tier}/TH", line)
    for n in range(1, 5):
        for lang in LANGS:
            if not tutorial.get(f"{lang}{n}", {}).get("desc"):
                fault("tutorial.json", f"no {lang}{n}")
        check_thai(f"tutorial.json/TH{n}", tutorial.get(f"TH{n}", {}).get("desc", ""))
    for k in ("TH", "TH2", "EN", "EN2", "ES", "ES2", "FR", "FR2"):
        if not thanks.get(k, {}).get("desc"):
            fault("thanks.json", f"no {k}")

    # Themes.
    lengths = {len(v) for v in themes.values()}
    if len(lengths) > 1:
        fault("themes.json", "the lists differ in length")
    for key, lst in themes.items():
        if key != "TableSpot" and key not in SPOTS:
            fault(f"themes.json/{key}", "unknown spot")
        for i, name in enumerate(lst):
            if name and name not in items:
                fault(f"themes.json/{key}/{i}", f"unknown item {name!r}")
            if key == "TableSpot" and items.get(name, {}).get("type") != "Table":
                fault(f"themes.json/{key}/{i}", f"{name!r} is no table")
    if lengths and lengths != {8}:
        fault("themes.json", "the music table knows eight themes")

    for f in faults:
        print(f)
    print(f"{len(items)} items, {len(trees)} plant kinds, {len(recipes)} recipes, {len(order)} catalog entries, "
          f"{len(people)} customers, {len(sprites)} sprites, {gems_owned} gems awarded: "
          + ("OK" if not faults else f"{len(faults)} faults"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
