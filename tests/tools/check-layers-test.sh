#!/usr/bin/env bash
# The layering check accepts a tree that includes only downward and refuses
# each kind of upward include planted in it.
set -uo pipefail
check="$(cd "$(dirname "$0")/../../tools" && pwd)/check-layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"/{platform/core,platform/qt,data/base_classes,data,statistics,kriging,simulation,app,view,dialogs/project}
    cd "$work/tree"
    printf '#pragma once\n#include <vector>\n' > platform/core/CString.h
    printf '#include "platform/core/CString.h"\n' > data/base_classes/VelValue.h
    printf '#include "data/base_classes/VelValue.h"\n#include "platform/core/CString.h"\n' > data/Block.h
    printf '#include "data/Block.h"\n#include "Local.h"\n' > statistics/Run.cpp
    printf '#include "statistics/Run.h"\n#include "data/Block.h"\n' > kriging/Engine.cpp
    printf '#include "kriging/Engine.h"\n' > simulation/Sim.cpp
    printf '#include <QWidget>\n#include "platform/core/CString.h"\n' > platform/qt/QtText.h
    printf '#include <QMainWindow>\n#include "platform/qt/QtText.h"\n#include "simulation/Sim.h"\n#include "view/View.h"\n' > app/Frame.cpp
    printf '#include <QDialog>\n#include "app/Frame.h"\n#include "view/View.h"\n' > dialogs/project/Wizard.cpp
}

failures=0
make_tree
if ! "$check" "$work/tree" > "$work/out"; then
    echo "FAIL: a clean tree was refused:"; cat "$work/out"; failures=1
fi

# file | line planted in it
cases=(
    'platform/core/CString.h|#include "data/Block.h"'
    'data/base_classes/VelValue.h|#include "data/Block.h"'
    'data/Block.h|#include "statistics/Run.h"'
    'data/Block.cpp|#include "kriging/Engine.h"'
    'statistics/Run.cpp|#include "kriging/Engine.h"'
    'statistics/Run.cpp|#include "support/TempDir.h"'
    'kriging/Engine.cpp|#  include "simulation/Sim.h"'
    'simulation/Sim.cpp|#include "view/View.h"'
    'data/Block.h|#include <data/../statistics/Run.h>'
    'platform/qt/QtText.h|#include "data/Block.h"'
    'data/Block.h|#include <QString>'
    'platform/core/CString.h|#include <QtCore/QString>'
    'dialogs/project/Wizard.cpp|#include "support/TempDir.h"'
)
for entry in "${cases[@]}"; do
    file="${entry%%|*}"
    line="${entry#*|}"
    make_tree
    echo "$line" >> "$file"
    if "$check" "$work/tree" > "$work/out"; then
        echo "FAIL: '$line' in $file was accepted"; failures=1
    elif ! grep -q "^$file:" "$work/out"; then
        echo "FAIL: '$line' in $file was refused without naming the file:"; cat "$work/out"; failures=1
    fi
done
exit $failures
