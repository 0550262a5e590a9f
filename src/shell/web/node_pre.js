// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under node the headless modes see the host as the desktop program does:
// its environment (HOME, JULEN_LYDPROEVE, FESTER_HVER, LANG, …) instead of
// the browser defaults, and no browser languages.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_'].forEach(function (name) {
    if (!(name in process.env)) ENV[name] = undefined;
  });
  Object.assign(ENV, process.env);
});
// SDL's locale query reads navigator, which older node lacks.
if (typeof navigator == 'undefined') globalThis.navigator = {};
