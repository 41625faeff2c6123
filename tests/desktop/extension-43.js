// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
/* The shell extension of the desktop check, for GNOME Shell 42 to 44.
 * Exports org.moxula.Check.Eval on the session bus: the checks ask the shell
 * about its windows (transient parents, placement, app ids) through it. */
const { Gio, GLib, Meta, Shell } = imports.gi;
const Main = imports.ui.main;

const IFACE = `<node><interface name="org.moxula.Check">
  <method name="Eval"><arg type="s" direction="in" name="code"/>
    <arg type="b" direction="out" name="ok"/><arg type="s" direction="out" name="result"/></method>
</interface></node>`;

let impl = null, nameId = 0;

class Check {
    Eval(code) {
        try {
            const value = JSON.stringify(eval(code));
            return [true, value === undefined ? '' : value];
        } catch (e) {
            return [false, `${e}\n${e.stack}`];
        }
    }
}

function init() {}

function enable() {
    impl = Gio.DBusExportedObject.wrapJSObject(IFACE, new Check());
    impl.export(Gio.DBus.session, '/org/moxula/Check');
    nameId = Gio.bus_own_name(Gio.BusType.SESSION, 'org.moxula.Check',
        Gio.BusNameOwnerFlags.NONE, null, null, null);
}

function disable() {
    if (impl) impl.unexport();
    impl = null;
    if (nameId) Gio.bus_unown_name(nameId);
    nameId = 0;
}
