#!/usr/bin/env bash
# Builds the installable packages in Release: build-package/kestrix_<version>_<arch>.deb and
# build-package/kestrix-<version>-Linux.tar.gz. Only the programs and their data are built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset package
cmake --build --preset package
cpack --preset package
ls build-package/*.deb build-package/*.tar.gz
