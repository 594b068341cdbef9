// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The test programs under Node see the environment of the process (the run folder, the
// artefacts folder, the monkey's settings), as they do natively.
Module.preRun = (Module.preRun || []).concat(() => Object.assign(ENV, process.env));
