"""A small reader of the C++ class bodies in our headers: enough to list each class's member
declarations with their access, and of a function its name, result, parameters, qualifiers
and inline body. It knows our style (no macros inside classes, no templates with commas in
parameter types), not C++ at large.

Used by the override checks (tools/check_overrides.py); a generator that writes override
lists reads its data, never the headers.
"""
import re

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
CLASS_HEAD = re.compile(r"\b(class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)\s*(?:final\s*)?(:\s*[^{;]*)?\{")


def strip_comments(text):
    """The text with its comments blanked (line ends kept) and string literals left whole."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _match(text, i, open_c, close_c):
    """The index just past the bracket closing the one at i."""
    depth = 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == open_c:
            depth += 1
        elif c == close_c:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    raise ValueError("unbalanced brackets")


def split_top(text, sep=","):
    """The parts of text split at sep outside brackets and literals."""
    parts, depth, cur, i = [], 0, [], 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            cur.append(text[i:j + 1])
            i = j + 1
            continue
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        if c == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
        i += 1
    parts.append("".join(cur))
    return parts


def norm(text):
    """A type or expression with its blanks made canonical ("const std::string &" and
    "const std::string&" alike)."""
    text = re.sub(r"\s+", " ", text.strip())
    text = re.sub(r"\s*([&*,()<>])\s*", r"\1", text)
    return text


def parse_params(text):
    """[(type, name, default)] of a parameter list; the name is empty when not written."""
    if not text.strip() or text.strip() == "void":
        return []
    out = []
    for part in split_top(text):
        decl, _, default = part.partition("=")
        decl = decl.strip()
        m = re.fullmatch(r"(.*?[\s&*])([A-Za-z_][A-Za-z0-9_]*)", decl, re.S)
        if m and m.group(1).strip() and m.group(1).strip() not in ("const", "unsigned", "signed"):
            tipo, nome = m.group(1), m.group(2)
        else:
            tipo, nome = decl, ""
        out.append((norm(tipo), nome, norm(default) if default.strip() else ""))
    return out


class Member:
    """One member declaration of a class body."""

    def __init__(self, text, access, body, line):
        self.text = text
        self.access = access
        self.body = body  # the inline body with its braces, or None
        self.line = line
        self.function = None
        m = None
        # The declarator's parameter list is the first top-level "(" after the name.
        for cand in re.finditer(r"(~?[A-Za-z_][A-Za-z0-9_]*)\s*\(", text):
            head = text[:cand.start()]
            if head.count("<") == head.count(">"):
                m = cand
                break
        if not m or text.lstrip().startswith(("using ", "friend ", "typedef ", "enum ", "static_assert")):
            return
        close = _match(text, m.end() - 1, "(", ")")
        after = text[close:]
        head = text[:m.start()]
        if "=" in head:
            return
        words = head.split()
        self.function = {
            "name": m.group(1),
            "result": norm(" ".join(w for w in words if w not in ("virtual", "static", "inline", "explicit",
                                                                 "constexpr", "[[nodiscard]]"))),
            "virtual": "virtual" in words,
            "static": "static" in words,
            "params": parse_params(text[m.end():close - 1]),
            "const": re.match(r"\s*const\b", after) is not None,
            "override": re.search(r"\boverride\b", after) is not None,
            "pure": re.search(r"=\s*0\s*$", after) is not None,
        }

    def signature_key(self):
        f = self.function
        return (f["name"], tuple(t for t, _, _ in f["params"]), f["const"])


def classes(text):
    """{name: {"bases": [names], "members": [Member], "includes": [(path, access)]}} of every
    class with a body in the text (comments removed first); nested classes are listed on their
    own."""
    src = strip_comments(text)
    found = {}
    for m in CLASS_HEAD.finditer(src):
        start = m.end() - 1
        end = _match(src, start, "{", "}")
        bases = []
        if m.group(3):
            for b in split_top(m.group(3)[1:]):
                b = b.replace("public", "").replace("protected", "").replace("private", "").replace("virtual", "")
                bases.append(b.strip())
        access = "private" if m.group(1) == "class" else "public"
        members = []
        includes = []
        body = src[start + 1:end - 1]
        offset = start + 1
        i, cur_start = 0, 0
        while i < len(body):
            c = body[i]
            if c in "\"'":
                j = i + 1
                while j < len(body) and body[j] != c:
                    j += 2 if body[j] == "\\" else 1
                i = j + 1
                continue
            if c == "#" and not body[cur_start:i].strip():
                j = body.find("\n", i)
                j = len(body) if j < 0 else j
                m_inc = re.match(r'#\s*include\s*"([^"]+)"', body[i:j])
                if m_inc:
                    includes.append((m_inc.group(1), access))
                i = cur_start = j
                continue
            if c == ":" and not body.startswith("::", i) and (i == 0 or body[i - 1] != ":"):
                word = body[cur_start:i].strip()
                if word in ("public", "protected", "private"):
                    access = word
                    cur_start = i + 1
                    i += 1
                    continue
            if c == "(":
                i = _match(body, i, "(", ")")
                continue
            if c == ";":
                text_ = body[cur_start:i].strip()
                if text_:
                    line = src.count("\n", 0, offset + cur_start + len(body[cur_start:i]) - len(body[cur_start:i].lstrip())) + 1
                    members.append(Member(text_, access, None, line))
                cur_start = i + 1
            elif c == "{":
                end_b = _match(body, i, "{", "}")
                head = body[cur_start:i].strip()
                if re.match(r"(class|struct|union|enum)\b", head) or "(" not in head or head.endswith("="):
                    # a nested type or a braced initialiser: skip to its ";"
                    i = end_b
                    continue
                line = src.count("\n", 0, offset + cur_start + len(body[cur_start:i]) - len(body[cur_start:i].lstrip())) + 1
                members.append(Member(head, access, body[i:end_b], line))
                i = end_b
                if i < len(body) and body[i:].lstrip().startswith(";"):
                    i = body.index(";", i) + 1
                cur_start = i
                continue
            i += 1
        found[m.group(2)] = {"bases": bases, "members": members, "includes": includes}
    return found
