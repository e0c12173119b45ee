#!/usr/bin/env bash
# Builds the installable packages in Release: build-package/kestrix_<version>_<arch>.deb and
# build-package/kestrix-<version>-Linux.tar.gz. The tests are built with the same Release flags and
# run first: the package holds only the programs and their data, and is made only when they pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset package
cmake --build --preset package
ctest --preset package
cpack --preset package
ls build-package/*.deb build-package/*.tar.gz
