#!/usr/bin/env bash
# Lints the interface's QML with qmllint against the built module "Tovlin" (its qmldir, its
# types' qmltypes and its resource paths); a warning fails. With no file named, every file of
# src/ui/qml. Needs the build folder (build/, or the first argument's `--build <folder>`).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = "--build" ]; then build="$2"; shift 2; fi
qmllint=/usr/lib/qt6/bin/qmllint
[ -x "$qmllint" ] || qmllint=$(command -v qmllint6 || command -v qmllint)
module="$build/src/ui/qml_module"
[ -f "$module/Tovlin/qmldir" ] || { echo "no built module in $module: build first" >&2; exit 2; }
resources=()
for qrc in "$build"/src/ui/.rcc/qmake_Tovlin.qrc "$build"/src/ui/.rcc/tovlin_ui_raw_qml_*.qrc; do
  resources+=(--resource "$qrc")
done
if [ $# -eq 0 ]; then
  mapfile -t files < <(find src/ui/qml -name '*.qml' | sort)
else
  files=("$@")
fi
exec "$qmllint" --bare -I "$module" -I "$(qtpaths6 --query QT_INSTALL_QML 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/qml)" \
  "${resources[@]}" "${files[@]}"
