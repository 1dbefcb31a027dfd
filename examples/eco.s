; Eco del teclado con interrupciones (DLXint): el manejador de IRQ1
; (vector 0x44) lee cada tecla del registro de datos del teclado, lo que
; baja la peticion, y la escribe en la fila 0 de la pantalla, una columna
; tras otra. El programa principal habilita IRQ1 en el registro de control
; del teclado, habilita las interrupciones (sti) y espera sin hacer nada
; hasta que llega un "."; entonces termina.
; Al terminar, la fila 0 muestra las teclas pulsadas, el punto incluido,
; "teclas" cuenta cuantas han llegado y "punto" vale 1.
; DLXint ejecuta la instruccion que sigue a un salto (hueco de retardo):
; tras cada salto va un add r0, r0, r0 que no hace nada.

        .data
teclado:  .word   0xFFFFFF60        ; registro de datos; el de control le sigue
cursor:   .word   0xFFFF8000        ; fila 0, columna 0
teclas:   .word   0
punto:    .word   0

        .stack
        .space  64
cima:

        .text
_main:  addi    r14, r0, cima
        addi    r1, r0, manejador
        sw      0x44(r0), r1        ; vector de IRQ1
        lw      r2, teclado
        addi    r1, r0, 1
        sb      1(r2), r1           ; control del teclado: bit 0, IRQ1 habilitada
        sti
espera: lw      r1, punto
        beqz    r1, espera
        add     r0, r0, r0          ; hueco de retardo
        trap    0

; Manejador de IRQ1: entra con las interrupciones inhibidas, guarda en la
; pila los registros que usa y vuelve con iret.
manejador:
        swa     0(r14), r3          ; apila r3, r4 y r5
        swa     0(r14), r4
        swa     0(r14), r5
        lw      r3, teclado
        lbu     r4, 0(r3)           ; la tecla; leerla baja IRQ1
        lw      r3, cursor
        sb      1(r3), r4           ; el caracter de la celda; el atributo queda
        addi    r3, r3, 2
        sw      cursor, r3
        lw      r3, teclas
        addi    r3, r3, 1
        sw      teclas, r3
        seqi    r5, r4, 0x2E        ; r5 = 1 con el "."
        beqz    r5, sale
        add     r0, r0, r0          ; hueco de retardo
        sw      punto, r5
sale:   lwa     r5, 0(r14)          ; desapila r5, r4 y r3
        lwa     r4, 0(r14)
        lwa     r3, 0(r14)
        iret
