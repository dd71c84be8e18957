import { Field } from '../../exchange'

/** The panel labels: the side that is not typed is the estimated one (never while wrapping). */
export function fieldLabels(independentField: Field, wrapping: boolean): { input: string; output: string } {
  return {
    input: independentField === Field.OUTPUT && !wrapping ? 'From (estimated)' : 'From',
    output: independentField === Field.INPUT && !wrapping ? 'To (estimated)' : 'To',
  }
}

/**
 * What each field shows: the typed side its text, the other side the
 * formatted quote; nothing while nothing is typed; the typed text on both
 * sides while wrapping.
 */
export function fieldValues(args: {
  independentField: Field
  typedValue: string
  wrapping: boolean
  formattedInput: string | undefined
  formattedOutput: string | undefined
}): { input: string; output: string } {
  const { independentField, typedValue } = args
  if (!typedValue) return { input: '', output: '' }
  if (args.wrapping) return { input: typedValue, output: typedValue }
  return independentField === Field.INPUT ? { input: typedValue, output: args.formattedOutput ?? '' } : { input: args.formattedInput ?? '', output: typedValue }
}
