# Program entry for the execution tests (MIPS o32, static, no PIC).
#
# The kernel starts the process with $sp pointing at argc, followed by the
# argv pointers, a null word, and the environment pointers.  _start sets $gp
# for small-data references, calls main (argc, argv, envp) with the 16-byte
# argument save area the o32 convention wants below the callee's frame, and
# passes main's result to exit, which flushes standard output.

	.text
	.align	2
	.globl	_start
	.ent	_start
	.type	_start, @function
_start:
	.frame	$29, 0, $0
	.set	noreorder
	.set	noat
	lui	$28, %hi(_gp)
	addiu	$28, $28, %lo(_gp)
	lw	$4, 0($29)		# argc
	addiu	$5, $29, 4		# argv
	sll	$6, $4, 2
	addu	$6, $6, $5
	addiu	$6, $6, 4		# envp = argv + argc + 1
	li	$1, -8
	and	$29, $29, $1		# 8-byte aligned stack
	addiu	$29, $29, -24		# argument save area
	jal	main
	nop
	jal	exit
	move	$4, $2			# (delay slot) status = main's result
	break	0			# exit does not return
	.set	at
	.set	reorder
	.end	_start
	.size	_start, . - _start

	.section	.note.GNU-stack,"",@progbits
