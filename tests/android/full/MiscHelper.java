package com.tovak.jni;

/** Stands in for the app's Java part. Answers are built from what arrived, so the test sees both ways. */
public class MiscHelper {
    private static String lastCall = "";

    static {
        System.loadLibrary("plkgame");
    }

    static native void nativeJava2C(String cmd, String data);

    public static void sdkDoForVoid(String cmd, String data) throws InterruptedException {
        failIfAsked(cmd);
        lastCall = cmd + "," + data;
        if (cmd.equals("sendNull")) nativeJava2C("event", null);
        if (cmd.equals("sendFromTwoThreads")) sendFromTwoThreads(Integer.parseInt(data));
    }

    public static String sdkDoForStr(String cmd, String data) {
        failIfAsked(cmd);
        if (cmd.equals("null")) return null;
        if (cmd.equals("greeting")) return "नमस्ते 🃏";
        return lastCall;
    }

    public static int sdkDoForInt(String cmd, String data) {
        failIfAsked(cmd);
        return data.equals("नमस्ते 🃏") ? 1 : -1;
    }

    public static void wxPay(String partnerId, String prepayId, String nonce, int timestamp, String sign) {
        lastCall = String.join(",", partnerId, prepayId, nonce, String.valueOf(timestamp), sign);
    }

    public static boolean aliPay(String orderId, String orderName, int totalFee) {
        failIfAsked(orderId);
        lastCall = String.join(",", orderId, orderName, String.valueOf(totalFee));
        return true;
    }

    private static void failIfAsked(String cmd) {
        if (cmd.equals("throw")) throw new IllegalStateException();
    }

    private static void sendFromTwoThreads(int count) throws InterruptedException {
        Thread[] threads = {sender("नमस्ते", count), sender("🃏", count)};
        for (Thread thread : threads) thread.start();
        for (Thread thread : threads) thread.join();
    }

    private static Thread sender(String data, int count) {
        return new Thread(() -> {
            for (int i = 0; i < count; i++) nativeJava2C("event", data);
        });
    }
}
