#!/usr/bin/env bash
# Fails unless every text of the window program is translated in every
# language shipped and each translations/irurc_<language>.ts is up to date
# with the code:
#   - lupdate, run into a copy of each .ts over the same sources and with the
#     same options as the build's update_translations, finds no text added,
#     changed or gone (each such text is listed);
#   - no translation is unfinished or empty, and each keeps the source's
#     %1, %2 ... (and %n in its plural forms); irurc_en.ts, whose texts are the code's own, holds
#     the plural forms alone, and those filled in.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
ts_files=(translations/irurc_*.ts)
if ((${#ts_files[@]} == 0)); then
  echo "check-translations: no translations/irurc_*.ts" >&2
  exit 1
fi
for ts in "${ts_files[@]}"; do
  cp "$ts" "$work/"
done
# the sources CMake gives lupdate (cmake/translations.cmake)
mapfile -t sources < <(find src/window -name '*.cpp' -o -name '*.hpp' | sort)
(cd "$work" && "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -I "$OLDPWD/src" \
  "${sources[@]/#/$OLDPWD/}" -ts ./*.ts) 2> >(grep -v 'Ignoring definition of undeclared qualified class' >&2)

python3 - "$work" "${ts_files[@]}" <<'PY'
import re, sys, os
import xml.etree.ElementTree as ET

work, files = sys.argv[1], sys.argv[2:]

def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, message.findtext('source') or '', message.findtext('comment') or '')
            found[key] = message
    return found

def shown(key):
    name, source, comment = key
    text = source.replace('\n', '\\n')
    return f'{name}: "{text}"' + (f' ({comment})' if comment else '')

def placeholders(text):
    return sorted(set(re.findall(r'%L?(?:\d+|n)', text or '')))

failures = 0
for path in files:
    language = os.path.basename(path)[len('irurc_'):-len('.ts')]
    kept, current = messages(path), messages(os.path.join(work, os.path.basename(path)))
    problems = []
    for key in current.keys() - kept.keys():
        problems.append(f'new or changed in the code, not in {path}: {shown(key)}')
    for key in kept.keys() - current.keys():
        problems.append(f'in {path}, no longer in the code: {shown(key)}')
    for key, message in kept.items():
        if key not in current:
            continue
        numerus = message.get('numerus') == 'yes'
        if language == 'en' and not numerus:
            continue  # the code's own text
        translation = message.find('translation')
        forms = [form.text for form in translation.iter('numerusform')] if numerus else [translation.text]
        if translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not forms or \
                any(not (form or '').strip() for form in forms):
            problems.append(f'not translated in {path}: {shown(key)}')
            continue
        wanted = [p for p in placeholders(key[1]) if p not in ('%n', '%Ln')]
        for form in forms:
            have = placeholders(form)
            lost = [p for p in wanted if p not in have]
            # a singular may say the number in words; the other forms say it
            counted = [p for p in placeholders(key[1]) if p in ('%n', '%Ln')]
            if counted and form is forms[-1] and not any(p in have for p in ('%n', '%Ln')):
                lost.append(counted[0])
            if lost:
                problems.append(f'{" ".join(lost)} missing from the translation in {path}: {shown(key)}: "{form}"')
    for problem in sorted(problems):
        print(problem, file=sys.stderr)
    failures += len(problems)
if failures:
    print(f'check-translations: {failures} problem(s); run `cmake --build <build> --target update_translations` '
          'and translate what it marks unfinished', file=sys.stderr)
    sys.exit(1)
print(f'check-translations: {len(files)} translation file(s) complete and up to date')
PY
