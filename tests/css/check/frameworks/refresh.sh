#!/bin/sh
# Takes the framework stylesheets again from the npm registry (see README.md).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
take() { # PACKAGE@VERSION FOLDER FILE LICENCE
    mkdir -p "$tmp/$2"
    (cd "$tmp/$2" && npm pack --silent "$1" >/dev/null && tar xzf ./*.tgz)
    cp "$tmp/$2/package/$3" "$tmp/$2/package/$4" "$here/$2/"
}
take normalize.css@8.0.1 normalize.css normalize.css LICENSE.md
take modern-normalize@3.0.1 modern-normalize modern-normalize.css license
take bootstrap@5.3.3 bootstrap-reboot dist/css/bootstrap-reboot.css LICENSE
take @picocss/pico@2.0.6 pico-classless css/pico.classless.css LICENSE.md
