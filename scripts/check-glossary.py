#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every language keeps to its glossary.

    scripts/check-glossary.py [SOURCE_DIR]
    scripts/check-glossary.py --self-test

Each language has translations/glossary_LANG.tsv beside its catalogue (UTF-8). Lines starting
with # are comments; every other line holds, separated by tabs, an English term, the one word
or phrase the language uses for it, and optionally the variants that must not appear, separated
by |. A word written with a leading ! must appear somewhere in the language's texts; the others
say what to write and are not searched for (a verb's many forms, say).

A language's texts are its catalogue's translations, its instructions page, its lines of the
desktop entry and its parts of the software centre's description. A variant is found as a
whole word or phrase in any letter case; the blanks of a phrase match any blank, the no-break
ones included. French also wants a narrow no-break space before : ; ? ! and the per cent sign,
and the curly apostrophe; Spanish a no-break space before the per cent sign; Italian and
Portuguese instructions the faces in small letters inside a sentence.

The term "register" says how the player is addressed: du, vous, tú, tu or você. The check knows
the words that give away the other form (German "Sie" and "Ihr" inside a sentence, Spanish
"usted" and its commands, Italian "Lei" and "voi", French "tu", Portuguese "tu" and "o
senhor") and reports each.

English keeps only its plural forms in a catalogue (quorvane_en.ts), which needs no glossary.
Every other catalogue needs a glossary, and every glossary the four kinds of text.
"""

import html
import html.parser
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
ENGLISH_PLURALS = "en"
NARROW_NO_BREAK_SPACE = "\u202f"


class Term:
    def __init__(self, english, word, required, forbidden, line):
        self.english = english
        self.word = word
        self.required = required
        self.forbidden = forbidden
        self.line = line


def read_glossary(path):
    """The glossary's terms, and what is wrong with its lines."""
    terms, problems = [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            columns = line.split("\t")
            if len(columns) not in (2, 3) or not all(c.strip() for c in columns[:2]):
                problems.append(f"{os.path.basename(path)}:{number}: wants 2 or 3 tab-separated "
                                f"columns: English term, word, variants")
                continue
            word = columns[1].strip()
            required = word.startswith("!")
            forbidden = [v.strip() for v in columns[2].split("|") if v.strip()] if len(columns) == 3 else []
            terms.append(Term(columns[0].strip(), word.lstrip("!").strip(), required, forbidden, number))
    return terms, problems


class _PageText(html.parser.HTMLParser):
    """The text a reader of a page meets: its words and its pictures' descriptions."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self._skip = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("style", "script"):
            self._skip += 1
        for name, value in attrs:
            if name == "alt" and value:
                self.parts.append(value)

    def handle_endtag(self, tag):
        if tag in ("style", "script"):
            self._skip -= 1

    def handle_data(self, data):
        if not self._skip:
            self.parts.append(data)


def catalogue_texts(path):
    texts = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            for text in forms or [translation.text or ""]:
                where = f"{os.path.basename(path)}: {name} \"{message.findtext('source', '')}\""
                texts.append((where, text))
    return texts


def page_texts(path):
    parser = _PageText()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    # One paragraph at a time, so that a problem says where it is.
    text = " ".join(parser.parts)
    return [(os.path.basename(path), paragraph) for paragraph in re.split(r"\n\s*\n|\n", text)
            if paragraph.strip()]


def desktop_texts(path, lang):
    texts = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition("=")
            if not key.endswith(f"[{lang}]"):
                continue
            # A list's semicolons only separate its entries.
            values = value.split(";") if key.startswith(("Keywords", "Categories")) else [value]
            texts += [(f"{os.path.basename(path)}: {key}", v) for v in values if v]
    return texts


def metainfo_texts(path, lang):
    texts = []
    for element in ElementTree.parse(path).getroot().iter():
        if element.get(XML_LANG) in (lang, lang.replace("_", "-")):
            texts.append((f"{os.path.basename(path)}: <{element.tag}>", "".join(element.itertext())))
    return texts


def files(folder, suffix):
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(suffix))


def language_texts(root, lang):
    """Everything the language's players read, as (where, text), and the parts missing."""
    texts, missing = [], []
    catalogue = os.path.join(root, "translations", f"quorvane_{lang}.ts")
    page = os.path.join(root, "assets", f"instructions_{lang}.html")
    if os.path.exists(catalogue):
        texts += catalogue_texts(catalogue)
    else:
        missing.append("no catalogue " + os.path.relpath(catalogue, root))
    if os.path.exists(page):
        texts += page_texts(page)
    else:
        missing.append("no instructions page " + os.path.relpath(page, root))
    desktop_dir = os.path.join(root, "assets", "desktop")
    entry = [t for p in files(desktop_dir, ".desktop") for t in desktop_texts(p, lang)]
    info = [t for p in files(desktop_dir, ".metainfo.xml") for t in metainfo_texts(p, lang)]
    if not entry:
        missing.append(f"no [{lang}] lines in the desktop entry")
    if not info:
        missing.append(f"no xml:lang=\"{lang}\" parts in the metainfo")
    return texts + entry + info, missing


def word_pattern(phrase):
    blanks = r"\s+".join(re.escape(w) for w in phrase.split())
    return re.compile(r"(?<!\w)" + blanks + r"(?!\w)", re.IGNORECASE)


def french_spacing_problems(texts):
    """A narrow no-break space stands before : ; ? ! and %; a web address's colon and a
    placeholder's per cent sign ("%1", "%n") are no punctuation."""
    problems = []
    mark = re.compile(r"(.?)([:;?!]|%(?![0-9nL]))")
    for where, text in texts:
        for found in mark.finditer(text):
            before, sign = found.group(1), found.group(2)
            after = text[found.end():found.end() + 1]
            if sign == ":" and after == "/":
                continue
            if before != NARROW_NO_BREAK_SPACE and before not in ("", "\n"):
                shown = text[max(0, found.start() - 20):found.end() + 10]
                problems.append(f"{where}: no narrow no-break space before \"{sign}\" in "
                                f"\"{shown}\"")
    return problems


def french_apostrophe_problems(texts):
    """French writes the curly apostrophe (l’ordinateur); a desktop entry's keywords may keep
    the keyboard's straight one, as players type them."""
    return [f"{where}: a straight apostrophe in \"{text.strip()[:80]}\" (write ’)"
            for where, text in texts if "'" in text and "Keywords" not in where]


def spanish_spacing_problems(texts):
    """Spanish writes a no-break space between a number and its per cent sign: "17 %"."""
    problems = []
    for where, text in texts:
        for found in re.finditer(r"(.?)%(?![0-9nL])", text):
            if found.group(1) not in ("\u00a0", NARROW_NO_BREAK_SPACE, ""):
                shown = text[max(0, found.start() - 20):found.end() + 10]
                problems.append(f"{where}: no no-break space before the per cent sign in "
                                f"\"{shown}\"")
    return problems


# The faces, which Italian and Portuguese write in small letters inside a sentence.
FACE_NAMES = {
    "it": "Asso Assi Re Donna Donne Fante Fanti Dieci Nove".split(),
    "pt": "Ás Ases Rei Reis Dama Damas Valete Valetes Dez Nove".split(),
}


def face_case_problems(lang):
    """A face named in capitals inside a sentence of the instructions ("cinque Re battono"); a
    row of pictures' descriptions ("Re Re Re") and a list's later faces stand after a face."""
    faces = FACE_NAMES[lang]
    face = "|".join(faces)
    pattern = re.compile(r"(\w+)([,;:]?\s+)(" + face + r")(?!\w)")

    def problems(texts):
        found = []
        for where, text in texts:
            if not where.startswith("instructions_"):
                continue
            for match in pattern.finditer(text):
                if match.group(1) not in faces:
                    found.append(f"{where}: \"{match.group(3)}\" in capitals inside a sentence: "
                                 f"\"{text[max(0, match.start() - 20):match.end() + 20]}\"")
        return found

    return problems


LANGUAGE_RULES = {
    "fr": [french_spacing_problems, french_apostrophe_problems],
    "es": [spanish_spacing_problems],
    "it": [face_case_problems("it")],
    "pt": [face_case_problems("pt")],
}

# The words that give away another form of address than the language's own, for each form.
# A pattern with (?-i) is matched in its letter case: German "Sie" is the polite form only
# inside a sentence, since at a sentence's start it may be "they".
_INSIDE = r"(?<=[\w,;:)]\s)"
OTHER_ADDRESS = {
    "du": [r"(?-i:" + _INSIDE + r"(?:Sie|Ihnen|Ihre[mnrs]?|Ihr))(?!\w)"],
    "vous": [r"(?<!\w)(?:tu|toi|ton|ta|tes|tien|tienne|t['’])(?!\w)"],
    "tú": [r"(?<!\w)(?:usted|ustedes|vosotros|vosotras|vuestro|vuestra|vuestros|vuestras"
           r"|pulse|haga|escriba|elija|vuelva|pídale|pídales|pregúntele|elimínelo|elimínela"
           r"|borre|bórrelo|guarde|guárdelo|intente|espere|compruebe|seleccione"
           r"|introduzca|utilice|cierre|abra|salga|juegue|vuelva|inténtelo)(?!\w)"],
    "tu": [r"(?-i:" + _INSIDE + r"(?:Lei|Suo|Sua|Suoi|Sue|La prego))(?!\w)",
           r"(?<!\w)(?:voi|vostro|vostra|vostri|vostre|fate|premete|scrivete|cliccate"
           r"|prema|scriva|faccia clic|clicchi|inserisca|rimuova|chieda|scelga|attenda|riprovi)"
           r"(?!\w)"],
    "você": [r"(?<!\w)(?:tu|teu|tua|teus|tuas|ti|contigo|vós|vosso|vossa|vossos|vossas"
             r"|o senhor|a senhora|os senhores)(?!\w)"],
}
REGISTER_TERMS = ("register", "form of address")


def address_problems(terms, texts):
    """Every text that addresses the player otherwise than the glossary's register says."""
    problems = []
    for term in terms:
        if term.english not in REGISTER_TERMS:
            continue
        patterns = OTHER_ADDRESS.get(term.word.lower())
        if patterns is None:
            problems.append(f"line {term.line}: \"{term.word}\" is no form of address the check "
                            f"knows ({', '.join(OTHER_ADDRESS)})")
            continue
        for pattern in (re.compile(p, re.IGNORECASE) for p in patterns):
            for where, text in texts:
                found = pattern.search(text)
                if found:
                    problems.append(f"line {term.line}: \"{found.group(0)}\" is not how a player "
                                    f"addressed with {term.word} is spoken to, in {where}: "
                                    f"\"{text.strip()[:120]}\"")
    return problems


def check_language(root, glossary):
    name = os.path.basename(glossary)
    lang = name[len("glossary_"):-len(".tsv")]
    terms, problems = read_glossary(glossary)
    texts, missing = language_texts(root, lang)
    problems += [f"{name}: {m}" for m in missing]
    for term in terms:
        for variant in term.forbidden:
            pattern = word_pattern(variant)
            for where, text in texts:
                if pattern.search(text):
                    problems.append(f"{name}:{term.line}: \"{variant}\" for \"{term.english}\" "
                                    f"(write \"{term.word}\") in {where}: \"{text.strip()[:120]}\"")
        if term.required:
            pattern = word_pattern(term.word)
            if not any(pattern.search(text) for _, text in texts):
                problems.append(f"{name}:{term.line}: \"{term.word}\" for \"{term.english}\" "
                                f"appears nowhere")
    for rule in LANGUAGE_RULES.get(lang.split("_")[0], []):
        problems += [f"{name}: {p}" for p in rule(texts)]
    problems += [f"{name}:{p}" for p in address_problems(terms, texts)]
    return problems


def check(root):
    translations = os.path.join(root, "translations")
    glossaries = files(translations, ".tsv")
    glossaries = [g for g in glossaries if os.path.basename(g).startswith("glossary_")]
    problems = []
    have = {os.path.basename(g)[len("glossary_"):-len(".tsv")] for g in glossaries}
    for catalogue in files(translations, ".ts"):
        lang = os.path.basename(catalogue)[len("quorvane_"):-len(".ts")]
        if lang not in have and lang != ENGLISH_PLURALS:
            problems.append(f"{os.path.basename(catalogue)}: no glossary_{lang}.tsv beside it")
    for glossary in glossaries:
        problems += check_language(root, glossary)
    return glossaries, problems


# ---- The check's own test: a small language whose texts are spoilt one way at a time --------

FIXTURE = {
    "translations/glossary_fr.tsv": (
        "# a comment\n"
        "drawn round\t!manche nulle\tcoup nul\n"
        "high scores\t!meilleurs scores\trecords|record\n"
        "hold\tgarder\tbloquer\n"
        "register\t!vous\n"),
    "translations/quorvane_fr.ts": (
        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="fr_FR">\n'
        "<context><name>Match</name>\n"
        "<message><source>DRAWN ROUND</source><translation>MANCHE NULLE</translation></message>\n"
        '<message numerus="yes"><source>SCORE %1 POINTS</source><translation>'
        "<numerusform>GAIN\u202f:%1 POINT</numerusform><numerusform>GAIN\u202f:%1 POINTS</numerusform>"
        "</translation></message>\n"
        "<message><source>Hint %1%</source><translation>Conseil %1\u202f%</translation></message>\n"
        "</context></TS>\n"),
    "assets/instructions_fr.html": (
        '<html lang="fr"><body>\n<p>Les meilleurs scores, &#171;&#8239;Manche suivante&#8239;&#187;'
        "&#8239;: gardez les dés.</p>\n"
        '<p><img src="wee:1" alt="As" /> <a href="https://quorvane.test/">https://quorvane.test/</a></p>\n'
        "</body></html>\n"),
    "assets/desktop/x.desktop": (
        "[Desktop Entry]\nName=X\nComment=Records of a record\nComment[fr]=Poker d’as\n"
        "Keywords[fr]=dés;poker;\n"),
    "assets/desktop/x.metainfo.xml": (
        '<?xml version="1.0" encoding="UTF-8"?>\n<component><summary>Records</summary>\n'
        '<summary xml:lang="fr">Un poker d’as, vous gagnez</summary></component>\n'),
}

# (what is spoilt, file, text replaced, its replacement, a word the report must name)
SPOILS = [
    ("a variant in the catalogue, in capitals", "translations/quorvane_fr.ts",
     "MANCHE NULLE</translation>", "COUP NUL</translation>", "coup nul"),
    ("a variant in a plural form", "translations/quorvane_fr.ts",
     "GAIN\u202f:%1 POINTS", "RECORD\u202f:%1 POINTS", "record"),
    ("a variant split by a no-break space on the page", "assets/instructions_fr.html",
     "Les meilleurs scores", "Un coup&nbsp;nul", "coup nul"),
    ("a variant in a picture's description", "assets/instructions_fr.html",
     'alt="As"', 'alt="Records"', "records"),
    ("a variant in the desktop entry's line", "assets/desktop/x.desktop",
     "Comment[fr]=Poker d’as", "Comment[fr]=Bloquer les records", "bloquer"),
    ("a variant among the desktop entry's keywords", "assets/desktop/x.desktop",
     "Keywords[fr]=dés;poker;", "Keywords[fr]=dés;record;", "record"),
    ("a variant in the metainfo's part", "assets/desktop/x.metainfo.xml",
     "Un poker d’as", "Un record", "record"),
    ("a required word that appears nowhere", "translations/quorvane_fr.ts",
     "MANCHE NULLE</translation>", "NULLE</translation>", "appears nowhere"),
    ("a missing instructions page", "assets/instructions_fr.html", None, None,
     "no instructions page"),
    ("a catalogue without a glossary", "translations/quorvane_it.ts", "", "<TS/>", "quorvane_it.ts"),
    ("a plain space before a colon", "assets/instructions_fr.html",
     "&#8239;: gardez", " : gardez", "narrow"),
    ("a per cent sign straight after the number", "translations/quorvane_fr.ts",
     "%1\u202f%", "%1%", "narrow"),
    ("a glossary line without its word", "translations/glossary_fr.tsv",
     "hold\tgarder\tbloquer", "hold", "columns"),
    ("a straight apostrophe", "assets/desktop/x.desktop", "Poker d’as", "Poker d'as",
     "apostrophe"),
    ("the player spoken to with tu", "assets/desktop/x.metainfo.xml", "vous gagnez",
     "tu gagnes", "\"tu\""),
    ("a form of address the check does not know", "translations/glossary_fr.tsv",
     "register\t!vous", "register\tvosotros", "no form of address"),
]

# (language, its form of address, a text that keeps to it, the same text slipping, a word the
# report must name): a small language of its own for each, with the text in all four places.
LANGUAGE_SLIPS = [
    ("de", "du", "Sie enthält die Bestenliste; entferne sie und speichere erneut.",
     "Sie enthält die Bestenliste; entfernen Sie sie und speichern Sie erneut.", "\"Sie\""),
    ("de", "du", "Willst du Quorvane beenden? Dein Name steht in der Liste.",
     "Wollen Sie Quorvane beenden? Ihr Name steht in der Liste.", "\"Sie\""),
    ("fr", "vous", "Gardez vos dés, vous avez gagné.", "Garde tes dés, tu as gagné.", "\"tes\""),
    ("es", "tú", "Elimínalo y vuelve a guardar; pídele ayuda. PROB. 17\u00a0%",
     "Elimínelo y vuelva a guardar; pídale ayuda. PROB. 17\u00a0%", "\"elimínelo\""),
    ("es", "tú", "Elimínalo y vuelve a guardar. PROB. 17\u00a0%",
     "Elimínalo y vuelve a guardar. PROB. 17%", "per cent"),
    ("it", "tu", "Scrivi il tuo nome e fai clic su OK.", "Scriva il Suo nome e faccia clic su OK.",
     "\"scriva\""),
    ("pt_BR", "você", "Digite seu nome e clique em OK.", "Digita o teu nome e clica em OK.",
     "\"teu\""),
    ("it", "tu", "Re Re Re Re Asso. Cinque re battono cinque donne: nove, dieci, fante.",
     "Re Re Re Re Asso. Cinque Re battono cinque donne: nove, dieci, fante.", "capitals"),
    ("pt_BR", "você", "Rei Rei Dama. Só existem duas: nove, dez, valete, dama, rei.",
     "Rei Rei Dama. Só existem duas: Nove, Dez, Valete, Dama, Rei.", "capitals"),
]


def address_fixture(lang, form, text):
    """A language whose every kind of text is `text`, addressing the player with `form`."""
    tag = lang.replace("_", "-")
    return {
        f"translations/glossary_{lang}.tsv": f"register\t{form}\n",
        f"translations/quorvane_{lang}.ts": (
            '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1">\n'
            f"<context><name>X</name><message><source>S</source><translation>{html.escape(text)}"
            "</translation></message></context></TS>\n"),
        f"assets/instructions_{lang}.html": f'<html lang="{tag}"><body><p>{html.escape(text)}</p></body></html>\n',
        "assets/desktop/x.desktop": f"[Desktop Entry]\nName=X\nComment[{lang}]={text}\n",
        "assets/desktop/x.metainfo.xml": (
            '<?xml version="1.0" encoding="UTF-8"?>\n<component>'
            f'<summary xml:lang="{lang}">{html.escape(text)}</summary></component>\n'),
    }


def _write_fixture(root, spoil=None, fixture=FIXTURE):
    contents = dict(fixture)
    if spoil:
        _, path, old, new, _ = spoil
        if old is None:
            del contents[path]
        elif old == "":
            contents[path] = new
        else:
            assert old in contents[path], (path, old)
            contents[path] = contents[path].replace(old, new)
    for path, text in contents.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def self_test():
    """True when the check passes the clean fixture and reports each spoilt one."""
    good = True
    with tempfile.TemporaryDirectory() as root:
        _write_fixture(root)
        _, problems = check(root)
        if problems:
            print("self-test: the clean fixture was refused:\n  " + "\n  ".join(problems))
            good = False
    for spoil in SPOILS:
        with tempfile.TemporaryDirectory() as root:
            _write_fixture(root, spoil)
            _, problems = check(root)
            if not any(spoil[4].lower() in p.lower() for p in problems):
                print(f"self-test: not found: {spoil[0]} (told: {problems})")
                good = False
    for lang, form, right, wrong, told in LANGUAGE_SLIPS:
        for text, want in ((right, None), (wrong, told)):
            with tempfile.TemporaryDirectory() as root:
                _write_fixture(root, fixture=address_fixture(lang, form, text))
                _, problems = check(root)
                caught = any(want.lower() in p.lower() for p in problems) if want else not problems
                if not caught:
                    print(f"self-test: {lang} with {form}: \"{text}\" wants "
                          f"{want or 'no problem'} (told: {problems})")
                    good = False
    print("self-test: the clean fixtures pass and each spoilt one is caught"
          if good else "self-test: FAILED")
    return good


def main(args):
    if args and args[0] == "--self-test":
        return 0 if self_test() else 1
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    glossaries, problems = check(root)
    if not glossaries:
        problems.append("no translations/glossary_*.tsv")
    for problem in problems:
        print(problem)
    if not problems:
        names = ", ".join(os.path.basename(g) for g in glossaries)
        print(f"check-glossary: {names}: every text keeps to its glossary")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
