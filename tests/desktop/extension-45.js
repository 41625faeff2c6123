// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
/* The shell extension of the desktop check, for GNOME Shell 45 and later.
 * Exports org.moxula.Check.Eval on the session bus: the checks ask the shell
 * about its windows (transient parents, placement, app ids) through it. */
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Meta from 'gi://Meta';
import Shell from 'gi://Shell';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

const IFACE = `<node><interface name="org.moxula.Check">
  <method name="Eval"><arg type="s" direction="in" name="code"/>
    <arg type="b" direction="out" name="ok"/><arg type="s" direction="out" name="result"/></method>
</interface></node>`;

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

export default class MoxCheck extends Extension {
    enable() {
        this._impl = Gio.DBusExportedObject.wrapJSObject(IFACE, new Check());
        this._impl.export(Gio.DBus.session, '/org/moxula/Check');
        this._nameId = Gio.bus_own_name(Gio.BusType.SESSION, 'org.moxula.Check',
            Gio.BusNameOwnerFlags.NONE, null, null, null);
    }

    disable() {
        this._impl?.unexport();
        this._impl = null;
        if (this._nameId) Gio.bus_unown_name(this._nameId);
        this._nameId = 0;
    }
}
