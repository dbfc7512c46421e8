; Unpacks a screen compressed with ZX0 (format version 2) and shows it whole.
; RANDOMIZE USR start, with the compressed screen loaded at `stream`, right after
; this code: the screen is unpacked into a buffer first and only then copied into
; screen memory at once, so that it never shows half unpacked. Returns to BASIC
; with IY and the alternate registers untouched, as the ROM needs them.
;
; The stream, as read here: bits come most significant first from a byte kept in A
; beside a marker bit that tells when it is used up; whole bytes (literals, the low
; parts of offsets) come from the same stream between them. A number is an
; interlaced Elias gamma code: it starts at 1, and each 0 bit is followed by one
; more bit of the number; a 1 bit ends it. A literal run comes first, then each
; block says by one bit what follows it (see `literals`).

        public start, stream, buffer

screen  equ 16384
screen_size equ 6912
buffer  equ 40960               ; above the longest compressed screen after this code

        org 32768

start:
        ld hl, 1
        ld (last_offset), hl    ; the last offset starts at 1, on every run
        ld hl, stream
        ld de, buffer
        ld a, 080h              ; no bits left: the marker alone
literals:
        call number
        ldir                    ; the run's bytes, straight from the stream
        call next_bit
        jr c, new_offset        ; 1: a copy from a new offset
        call number             ; 0: a copy from the last offset
        call copy
        call next_bit
        jr nc, literals         ; 0: a literal run; 1: a copy from a new offset
new_offset:
        call inverted_number    ; its high part, M: 256 is the end mark
        inc b
        dec b
        jr nz, finished
        ld b, c
        ld c, (hl)              ; its low part, B: seven bits and the length's first bit
        inc hl
        srl c
        push af                 ; the bit buffer, and in carry the length's first bit
        srl b                   ; offset = 128 * M - (B >> 1)
        ld a, 0
        rra
        sub c
        ld c, a
        jr nc, offset_found
        dec b
offset_found:
        ld (last_offset), bc
        pop af
        ld bc, 1
        call nc, number_goes_on ; a 0 first bit: the length goes on in the stream
        inc bc                  ; the copy is one longer than the number
        call copy
        call next_bit
        jr c, new_offset        ; 1: another new offset; 0: a literal run
        jr literals

finished:
        ld hl, buffer
        ld de, screen
        ld bc, screen_size
        ldir
        ret

; Copies BC bytes from the last offset back; the copy may overlap what it writes.
copy:
        push hl
        ld h, d
        ld l, e
        push bc
        ld bc, (last_offset)
        or a                    ; carry off, the bit buffer as it was
        sbc hl, bc
        pop bc
        ldir
        pop hl
        ret

; The next bit of the stream, in carry.
next_bit:
        add a, a
        ret nz                  ; the marker is still in: a bit of the byte came out
        ld a, (hl)              ; used up: the next byte, its top bit out, the marker in
        inc hl
        rla
        ret

; A number into BC.
number:
        ld bc, 1
number_next:
        call next_bit
        ret c
number_goes_on:
        call next_bit
        rl c
        rl b
        jr number_next

; A number whose bits after each 0 are stored inverted, into BC.
inverted_number:
        ld bc, 1
inverted_next:
        call next_bit
        ret c
        call next_bit
        ccf
        rl c
        rl b
        jr inverted_next

last_offset:
        defw 1
stream:
