package com.tovak.jni;

/** A Java part that has none of the bridge's methods. */
public class MiscHelper {
    static {
        System.loadLibrary("plkgame");
    }
}
