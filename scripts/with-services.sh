#!/usr/bin/env bash
# Runs a command with the services the tests need.
set -euo pipefail
exec "$@"
