"""The method runs that open the branches of the methods' bodies: the value combinations, device
replies, arguments and edited values that the bodies' own conditions test, beside the runs under
the shared value sets (answers.py).

`method_cases(items)` gives every such question by answer name, "case.METHOD.WHAT":
("run", options, [METHOD]), the options those of `dtm-host run` (values typed by their variable).
A method that repeats per channel or block gets its cases in every instance; a case marked "first"
only in the first one (the body is the same, the instance only names other items).

A reply names the read command and the values the device brings with it, in the order of the
command's calls: `reply("read_X", X=1)` twice scripts the first and the second call.
"""

import re

# The values the bodies compare with, as the device defines them.
TABLE = 7  # LELinearisation_k: linearisation by table
LINEAR = 1  # LELinearisation_k: linear
SEMI_AUTOMATIC = 241  # LEEdit_k: not the manual table entry (240) a table write asks for
UNLOCKED, KEY_LOCKED, WHG, SIL, WHG_SIL, NO_STATE = 3, 1, 6, 7, 14, 15  # RBStatusLocking
UNLOCK_CODE, SECOND_CODE = 7306, 48163  # the delivered locking codes (frame/settings.h)
GOOD, GOOD_ALTERNATIVE, MANUAL_MODE, AUTO_MODE = 32, 48, 16, 8  # status qualities, target modes
LETTER = {c: ord(c) for c in "ABCEJKNR123"}  # order-code feature values are the letters' codes
FEATURES = ["Approval", "Application", "Housing", "Operation", "Powersupply", "Levelinputs", "Outputs",
            "Language", "Extras", "Customerspecific"]
DEVICE_ORDER_CODE = dict(zip(FEATURES, "R12CAA31A1"))
CHANNELS = range(1, 11)
BLOCK_KINDS = ["US", "LE", "DY", "AI"]  # the counts the download preparation compares


def reply(command, **values):
    return ("--reply", command + "=" + ",".join(f"{name}={value}" for name, value in values.items()))


def sets(**values):
    return tuple(arg for name, value in values.items() for arg in ("--set", f"{name}={value}"))


def every_channel(pattern, value, channels=CHANNELS):
    """--set of one variable per level channel: pattern with {k}, value by channel (a function or a constant)."""
    return sets(**{pattern.format(k=k): value(k) if callable(value) else value for k in channels})


def order_code(prefix, letters):
    return sets(**{f"{prefix}_{feature}": LETTER[letter] for feature, letter in letters.items()})


ALL_TABLES = sets(RBActualNumberOfLEBlocks=10) + every_channel("LELinearisation_{k}", TABLE)
THREE_CHANNELS_ALL_TABLES = sets(RBActualNumberOfLEBlocks=3) + every_channel("LELinearisation_{k}", TABLE)
SOME_TABLES = sets(RBActualNumberOfLEBlocks=10) + every_channel(
    "LELinearisation_{k}", lambda k: TABLE if k % 2 else LINEAR)
UNLOCK = reply("read_RBStatusLocking", RBStatusLocking=UNLOCKED)
DOWNLOAD_ALLOWED = UNLOCK + sets(OrderCodeLocal_Available=1)


def lock_reply(state):
    return reply("read_RBStatusLocking", RBStatusLocking=state)


# --- the cases of the methods that repeat: [(what, the options of an instance, first instance only)] ---


def hysteresis(hi_hi, lo_lo, hys):
    """The alarm limits and hysteresis of a block, its variables named by prefix p."""
    return lambda p: sets(**{f"{p}hi_hi_lim": hi_hi, f"{p}lo_lo_lim": lo_lo, f"{p}alarm_hys": hys})


HYSTERESIS_CASES = [
    ("hysteresis-valid", hysteresis(100, 0, 1), False),
    ("hysteresis-at-span", hysteresis(100, 0, 100), False),  # not smaller than the span: 5 % of it
    ("hysteresis-below-span", hysteresis(100, 0, 99.5), True),
    ("hysteresis-zero", hysteresis(100, 0, 0), True),
    ("hysteresis-negative", hysteresis(100, 0, -1), True),
    ("hysteresis-nan", hysteresis(100, 0, "nan"), True),
    ("limits-reversed", hysteresis(0, 100, 1), True),  # the span counts without its sign
    ("limits-reversed-too-large", hysteresis(0, 100, 150), True),
    ("limit-nan", hysteresis("nan", 0, 1), True),  # a span that is no number keeps a hysteresis of 0 or more
]

POLLING_CASES = [
    # v: the polled value (LEEmptyValue or LEFullValue), k: its channel.
    ("value-changed", lambda v, k: sets(**{f"{v}_{k}": 1.5}), False),
    ("copy-changed", lambda v, k: sets(**{f"{v}_{k}_DIAGNOSTICS": -2}), True),
    ("fourth-check", lambda v, k: sets(**{f"CyclesFor{v}_{k}": 3}), False),
    ("fifth-check", lambda v, k: sets(**{f"CyclesFor{v}_{k}": 4}), False),
    ("value-nan", lambda v, k: sets(**{f"{v}_{k}": "nan", f"{v}_{k}_DIAGNOSTICS": "nan"}), True),
]

TABLE_WRITE_CASES = [
    # n: the table's level channel.
    ("unlocked", lambda n: UNLOCK, False),
    ("read-back-not-table", lambda n: UNLOCK + reply(f"read_LELinearisation_{n}", **{f"LELinearisation_{n}": LINEAR}),
     False),
    ("read-back-not-manual",
     lambda n: UNLOCK + reply(f"read_LEEdit_{n}", **{f"LEEdit_{n}": SEMI_AUTOMATIC}), False),
    ("key-locked", lambda n: lock_reply(KEY_LOCKED), True),  # locked, but not against writes
    ("whg-locked", lambda n: lock_reply(WHG), True),
    ("sil-locked", lambda n: lock_reply(SIL), True),
    ("whg-sil-locked", lambda n: lock_reply(WHG_SIL), True),
    ("status-no-state", lambda n: lock_reply(NO_STATE), True),
]

STATUS_LIMIT_CASES = [
    ("simulate-good", sets(func1_AI_simulate_status_quality=GOOD)),
    ("simulate-good-alternative", sets(func1_AI_simulate_status_quality=GOOD_ALTERNATIVE)),
    ("manual-good", sets(func1_AI_target_mode=MANUAL_MODE, func1_AI_out_status_quality=GOOD)),
    ("manual-good-alternative",
     sets(func1_AI_target_mode=MANUAL_MODE, func1_AI_out_status_quality=GOOD_ALTERNATIVE)),
    ("manual-bad", sets(func1_AI_target_mode=MANUAL_MODE, func1_AI_out_status_quality=0)),
    ("auto-good", sets(func1_AI_target_mode=AUTO_MODE, func1_AI_out_status_quality=GOOD)),
]


def count_mismatch(kind, device, configured):
    diagnostic = f"RBActualNumberOf{kind}Blocks_DIAGNOSTIC"
    return DOWNLOAD_ALLOWED + sets(**{f"RBActualNumberOf{kind}Blocks_LOCAL": configured}) + reply(
        f"read_{diagnostic}", **{diagnostic: device})


# The methods bound once, each with its cases: {method: [(what, options)]}.
SINGLE_CASES = {
    "pre_write_WriteToDeviceMenu": [
        ("whg-locked", lock_reply(WHG)),
        ("sil-locked", lock_reply(SIL)),
        ("whg-sil-locked", lock_reply(WHG_SIL)),
        ("status-no-state", lock_reply(NO_STATE)),
        ("key-locked-no-order-code", lock_reply(KEY_LOCKED)),
        ("allowed", DOWNLOAD_ALLOWED),
        ("allowed-all-tables", DOWNLOAD_ALLOWED + ALL_TABLES),
        ("allowed-three-channels", DOWNLOAD_ALLOWED + THREE_CHANNELS_ALL_TABLES),
        ("allowed-some-tables", DOWNLOAD_ALLOWED + SOME_TABLES),
        # The host's abort method ran while the preparation read the device (it raised local_abort).
        ("abort-raised", DOWNLOAD_ALLOWED + ALL_TABLES + reply(
            "read_RBActualNumberOfAIBlocks_DIAGNOSTIC", RBActualNumberOfAIBlocks_DIAGNOSTIC=0, local_abort=1)),
        *[(f"{kind}-blocks-{what}", count_mismatch(kind, device, 5))
          for kind in BLOCK_KINDS for what, device in (("more-in-device", 6), ("fewer-in-device", 4))],
        ("blocks-agree", DOWNLOAD_ALLOWED + sets(**{f"RBActualNumberOf{kind}Blocks_LOCAL": 5 for kind in BLOCK_KINDS})
         + tuple(a for kind in BLOCK_KINDS for a in reply(f"read_RBActualNumberOf{kind}Blocks_DIAGNOSTIC",
                                                            **{f"RBActualNumberOf{kind}Blocks_DIAGNOSTIC": 5}))),
    ],
    "post_write_WriteToDeviceMenu": [
        ("all-tables", ALL_TABLES),
        ("three-channels", THREE_CHANNELS_ALL_TABLES),
        ("some-tables", SOME_TABLES),
        ("aborted", ALL_TABLES + sets(local_abort=1)),
        ("read-back-not-table", ALL_TABLES + reply("read_LELinearisation_2", LELinearisation_2=LINEAR)),
        ("read-back-not-manual", ALL_TABLES + reply("read_LEEdit_2", LEEdit_2=SEMI_AUTOMATIC)),
    ],
    "pre_read_ReadFromDeviceMenu": [
        ("all-tables", ALL_TABLES),
        ("three-channels", THREE_CHANNELS_ALL_TABLES),
        # The device tells the linearisation: tables in channels 2 and 5.
        ("tables-by-reply", sets(RBActualNumberOfLEBlocks=10) + reply("read_LELinearisation_2", LELinearisation_2=TABLE)
         + reply("read_LELinearisation_5", LELinearisation_5=TABLE)),
    ],
    "post_read_ReadFromDeviceMenu": [
        ("all-tables", ALL_TABLES),
        ("three-channels", THREE_CHANNELS_ALL_TABLES),
        ("some-tables", SOME_TABLES),
    ],
    "__LWR__ValidateDevice": [
        ("order-code-same", sets(OrderCodeLocal_Available=1) + order_code("OrderCodeLocal", DEVICE_ORDER_CODE)
         + reply("read_OrderCode_INFO", **{f"OrderCode_{f}": LETTER[c] for f, c in DEVICE_ORDER_CODE.items()})),
        ("order-code-differs", sets(OrderCodeLocal_Available=1, OrderCodeLocal_Levelinputs=LETTER["A"])
         + reply("read_OrderCode_INFO", OrderCode_Levelinputs=LETTER["B"])),
        ("order-code-differs-offline", sets(OrderCodeLocal_Available=1, OrderCodeLocal_Levelinputs=LETTER["B"])),
        # Only the level inputs count: another feature that differs is no other device.
        ("other-feature-differs", sets(OrderCodeLocal_Available=1, OrderCodeLocal_Approval=LETTER["J"])
         + reply("read_OrderCode_INFO", OrderCode_Approval=LETTER["R"])),
    ],
    "ConfirmOrderCode": [
        ("language-1", sets(OrderCodeLocal_Language=LETTER["1"])),
        ("language-2", sets(OrderCodeLocal_Language=LETTER["2"])),
        ("language-3", sets(OrderCodeLocal_Language=LETTER["3"])),
        ("operation-C", sets(OrderCodeLocal_Operation=LETTER["C"])),
        ("operation-E", sets(OrderCodeLocal_Operation=LETTER["E"])),
        ("operation-K", sets(OrderCodeLocal_Operation=LETTER["K"])),
        ("five-level-inputs", sets(OrderCodeLocal_Levelinputs=LETTER["A"])),
        ("ten-level-inputs", sets(OrderCodeLocal_Levelinputs=LETTER["B"])),
        ("whole-order-code", order_code("OrderCodeLocal", DEVICE_ORDER_CODE)),
    ],
    "post_edit_OrderCodeLocal_Levelinputs": [
        ("five-level-inputs", sets(OrderCodeLocal_Levelinputs=LETTER["A"])),
        ("ten-level-inputs", sets(OrderCodeLocal_Levelinputs=LETTER["B"])),
    ],
    "post_edit_OrderCodeLocal": [
        ("whole-order-code", order_code("OrderCode", DEVICE_ORDER_CODE)),
        # The text ends at the first feature that holds 0.
        ("order-code-gap", order_code("OrderCode", {f: c for f, c in DEVICE_ORDER_CODE.items() if f != "Powersupply"})),
    ],
    "post_edit_RBLockingCode": [
        ("unlock-code", ("--edited", str(UNLOCK_CODE))),
        ("second-code", ("--edited", str(SECOND_CODE))),
        ("other-code", ("--edited", str(UNLOCK_CODE + 1))),
    ],
    "post_edit_RBDistanceUnit16": [
        ("all-linearised", sets(RBActualNumberOfLEBlocks=10) + every_channel("LELinearisation_{k}", LINEAR)),
        ("three-channels", sets(RBActualNumberOfLEBlocks=3) + every_channel("LELinearisation_{k}", TABLE)),
        ("some-linearised", sets(RBActualNumberOfLEBlocks=10)
         + every_channel("LELinearisation_{k}", lambda k: TABLE if k % 3 else 0)),
    ],
    "avoid_W103": [
        ("download-no-warning", sets(is_DownloadActive=1)),
        ("download-other-error", sets(is_DownloadActive=1, RBActualError1=100)),
        ("w153-once", sets(is_DownloadActive=1) + reply("read_RBActualError1", RBActualError1=153)
         + reply("read_RBActualError1", RBActualError1=0)),
        ("w103-last-entry-twice", sets(is_DownloadActive=1) + reply("read_RBActualError10", RBActualError10=103)
         + reply("read_RBActualError10", RBActualError10=103) + reply("read_RBActualError10", RBActualError10=0)),
        ("w153-persists", sets(is_DownloadActive=1, RBActualError5=153)),  # gives up after 99 rounds
    ],
    # The argument reaches the runtime as the method's own.
    "meth_Dummy": [("argument", ("--argument", "7"))],
}


# Failures of the runtime calls that only the cases above reach (the runs under the default values
# never make them), each call site once, in the first run that reaches it: {method: (case, [OP:N])}.
# A failed call ends the run there.
FAILURES = {
    "WriteTableToDevice_00": ("unlocked", [
        "sendWriteCommand:1", "sendWriteCommand:2", "sendReadCommand:2", "sendReadCommand:3",  # type, edit, read-back
        "sendWriteCommand:3", "sendWriteCommand:4", "sendWriteCommand:36", "sendWriteCommand:37"]),  # unit, point, ...
    "post_write_WriteToDeviceMenu": ("all-tables", [
        "sendWriteCommand:1", "sendWriteCommand:2", "sendReadCommand:1", "sendReadCommand:2",
        "sendWriteCommand:3", "sendWriteCommand:4", "sendWriteCommand:36"]),
    "pre_read_ReadFromDeviceMenu": ("all-tables", ["sendReadCommand:1", "sendReadCommand:2", "sendReadCommand:3"]),
    "post_read_ReadFromDeviceMenu": ("all-tables", ["sendReadCommand:1"]),
    "pre_write_WriteToDeviceMenu": ("allowed", ["sendReadCommand:2", "sendReadCommand:6", "sendWriteCommand:1"]),
    "__LWR__ValidateDevice": ("order-code-differs", ["displayMessage:1"]),
    "avoid_W103": ("download-no-warning", ["sendReadCommand:1"]),
}


def method_cases(items):
    """Every case question by answer name: ("run", options, [method])."""
    methods = [item["name"] for item in items if item["kind"] == "method"]
    variables = {item["name"] for item in items if item["kind"] == "variable"}
    cases = {}

    def add(method, what, options):
        name = f"case.{method}.{what}"
        assert name not in cases, name
        cases[name] = ("run", list(options), [method])

    def family(pattern):
        """The methods matching pattern, with the pattern's group (or groups)."""
        found = [(m, re.fullmatch(pattern, m)) for m in methods]
        return [(m, match.group(1) if len(match.groups()) == 1 else match.groups()) for m, match in found if match]

    for method, block in family(r"method_check_AI_(\d+)_alarm_hys"):
        for what, options, first in HYSTERESIS_CASES:
            if not first or block == "01":
                add(method, what, options(f"AI_{block}_"))
    for method in ("method_check_func1_AI_alarm_hys", "method_check_func1_AI_alarm_hys_online"):
        for what, options, _ in HYSTERESIS_CASES:
            add(method, what, options("func1_AI_"))
    for method, (value, channel) in family(r"check_poll_(LE(?:Empty|Full)Value)_(\d+)"):
        for what, options, first in POLLING_CASES:
            if not first or channel == "1":
                add(method, what, options(value, channel))
    for method, table in family(r"WriteTableToDevice_(\d+)"):
        for what, options, first in TABLE_WRITE_CASES:
            if not first or table == "00":
                add(method, what, options(int(table) + 1))
    for method in ("method_set_status_limit_1", "method_set_status_limit_1_offline"):
        for what, options in STATUS_LIMIT_CASES:
            add(method, what, options)
    for method, cases_of in SINGLE_CASES.items():
        for what, options in cases_of:
            add(method, what, options)

    for method, (case, failures) in FAILURES.items():
        _, options, _ = cases[f"case.{method}.{case}"]
        for failure in failures:
            add(method, f"{case}.fail-{failure.replace(':', '-')}", [*options, "--fail", failure])

    # Every case names a method and variables the module has.
    for name, (_, options, (method,)) in cases.items():
        assert method in methods, name
        for flag, value in zip(options, options[1:]):
            if flag == "--set":
                assert value.split("=", 1)[0] in variables, (name, value)
            elif flag == "--reply":
                for pair in value.split("=", 1)[1].split(","):
                    assert pair.split("=", 1)[0] in variables, (name, value)
    return cases
